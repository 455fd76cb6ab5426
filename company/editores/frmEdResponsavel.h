#pragma once

#include "interface/Formulario.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The legal representative of the current company (its row of representante): loaded when the
// window is shown, saved by "&Salvar" after its checks (a company without a row gets one).
class frmEdResponsavel : public Formulario {
    Q_OBJECT
public:
    explicit frmEdResponsavel(QWidget* parent = nullptr);

    QLineEdit* txtRepresentante_Nome;
    QLineEdit* txtRepresentante_CPF;
    QComboBox* cboTratamento;
    QLineEdit* txtRepresentante_DDD1;
    QLineEdit* txtRepresentante_Telefone1;
    QLineEdit* txtRepresentante_Ramal1;
    QLineEdit* txtRepresentante_DDD2;
    QLineEdit* txtRepresentante_Telefone2;
    QLineEdit* txtRepresentante_Ramal2;
    QLineEdit* txtRepresentante_Email;
    QLineEdit* txtCertDigital;
    QRadioButton* optResponsavelSim;
    QRadioButton* optResponsavelNao;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

    void cmdSalvar_Click();

protected:
    void aoCarregar() override;
    void aoAtivar() override;
};
