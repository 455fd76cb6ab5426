#pragma once

#include "interface/Formulario.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog, run with exec(). On success the operator becomes the one of this run
// (CodUsuarioAtual, NomeUsuarioAtual) and, when chkLogar is ticked, the remembered one of
// quillon.ini; on cancel nothing changes. Any number of attempts.
class frmLogin : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    QLabel* lblSubTitulo;
    QLabel* lblusuario;
    QLineEdit* txtUsuario;
    QLabel* lblSenha;
    QLineEdit* txtSenha;
    QCheckBox* chkLogar;
    QPushButton* cmdConectar;
    QPushButton* cmdCancelar;
    QLabel* lblRodape;

Q_SIGNALS:
    // After a successful login: the text for the first panel of the main window's status bar.
    void painelStatus(const QString& texto);

protected:
    void aoAtivar() override;

private:
    void enterUsuario();
    void enterSenha();
    void conecta();
};
