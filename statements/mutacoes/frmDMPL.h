#pragma once

#include "MutacoesPatrimonio.h"
#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The statement of changes in equity of a closed year (the year before above it); the print
// button shows its preview modally. Each program's record gives the button's caption and the
// books, chart and result the statement reads.
class frmDMPL : public Formulario {
    Q_OBJECT
public:
    explicit frmDMPL(QWidget* parent = nullptr);

    QComboBox* cboAno;
    QLabel* lblAnoAnterior;
    QTreeWidget* lvwPassado;
    QLabel* lblAnoAtual;
    QTreeWidget* lvwAtual;
    QPushButton* cmdImprimir;

    void cboAno_Click();
    void cmdImprimir_Click();
    const DMPL& dmpl() const { return dmpl_; }

protected:
    void aoCarregar() override;
    void aoAtivar() override;
    bool aoDescarregar() override;

private:
    DMPL dmpl_;
};
