#pragma once

#include "FluxoCaixa.h"
#include "core/interface/Formulario.h"
#include "frmRelatoriosDFC.h"

#include <QPointer>

class QComboBox;
class QPushButton;
class QTreeWidget;

// The cash-flow statement of a closed year; "Imprimir" shows its preview, not modal, with a
// snapshot of the statement (a second click gives the open preview the new snapshot).
class frmDFC : public Formulario {
    Q_OBJECT
public:
    explicit frmDFC(QWidget* parent = nullptr);

    QComboBox* cboAno;
    QTreeWidget* lvwDFC;
    QPushButton* cmdImprimir;

    void cboAno_Click();
    void cmdImprimir_Click();
    const DFC& dfc() const { return dfc_; }
    frmRelatoriosDFC* relatorio() const { return relatorio_; }

protected:
    void aoAtivar() override;

private:
    DFC dfc_;
    int ano_ = 0;
    QPointer<frmRelatoriosDFC> relatorio_;
};
