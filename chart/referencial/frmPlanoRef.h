#pragma once

#include "core/interface/Formulario.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// Links one chart account to the referential chart for the current company. The opener writes
// the account's Codigo into lblCodigo and its code and name into lblConta, then shows it modally.
class frmPlanoRef : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmPlanoRef(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* lblConta;
    QLabel* lblCodigo;
    QTreeWidget* trvPlanoRef;
    QPushButton* cmdPlanoRefOriginal;
    QPushButton* cmdSalvar;

    // The whole referential chart, with nothing chosen.
    void mostraPlanoCompleto();
    void salvar();

protected:
    void aoAtivar() override;

private:
    void preenche(const QString& classe);
};
