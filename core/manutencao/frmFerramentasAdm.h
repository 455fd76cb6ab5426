#pragma once

#include "core/interface/Formulario.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

// The administration tools, shown modally: the right maintenance access code shows the tools,
// a wrong one hides them again.
class frmFerramentasAdm : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmFerramentasAdm(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLineEdit* txtSenha;
    QPushButton* cmdOk;
    QGroupBox* fraFerramentas;
    QPushButton* cmdContasInutilizadas;

private:
    void confereCodigo();
};

// Shows the list of the accounts that no entry uses, modally (the tools' button and the main
// window's "teste" item).
void MostraContasInutilizadas();
