#pragma once

#include "core/interface/Formulario.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog, run with exec(). On success the operator becomes the one of this run
// (CodUsuarioAtual, NomeUsuarioAtual) and, when chkLogar is ticked, the remembered one of
// quillon.ini; on cancel nothing changes. Any number of attempts. While the administrator has
// no password (a new installation), the dialog asks for his first one twice, with the operators
// register's checks, stores its hash and logs him in.
class frmLogin : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    QLabel* lblSubTitulo;
    QLabel* lblusuario;
    QLineEdit* txtUsuario;
    QLabel* lblSenha;
    QLineEdit* txtSenha;
    QLabel* lblSenha1;
    QLineEdit* txtSenha1;
    QCheckBox* chkLogar;
    QPushButton* cmdConectar;
    QPushButton* cmdCancelar;
    QLabel* lblRodape;

Q_SIGNALS:
    // After a successful login: the text for the first panel of the main window's status bar.
    void painelStatus(const QString& texto);

protected:
    void aoCarregar() override;
    void aoAtivar() override;

private:
    void enterUsuario();
    void enterSenha();
    void conecta();
    // The first password: false, after the register's message, when it is refused.
    bool definePrimeiraSenha();

    bool primeiraSenha_ = false;
};
