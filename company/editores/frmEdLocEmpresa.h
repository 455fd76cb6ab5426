#pragma once

#include "company/comum/CamposEndereco.h"
#include "company/comum/CamposIdentificacao.h"
#include "core/interface/Formulario.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The identification, address and contact data of the current company: loaded when the window
// is shown; "&Salvar" checks them and writes, in one transaction, the company row, its head
// office in filiais (re-keying its establishments when the CNPJ changed) and its own
// establishment in the persons register, then closes the window.
class frmEdLocEmpresa : public Formulario, public CaixasEnderecoEmpresa {
    Q_OBJECT
public:
    explicit frmEdLocEmpresa(QWidget* parent = nullptr);

    QLineEdit* txtEmpresa_NomeEmpresa;
    QLineEdit* txtCNPJ;
    QLineEdit* txtInscricaoEstadual;
    QLineEdit* txtIM;
    QLineEdit* txtNIRE;
    QLineEdit* txtDataReg;
    QLineEdit* txtNRegCartorio;
    QComboBox* cboCreditoICMS;
    QComboBox* cboCreditoIPI;
    QPushButton* cmdFiliais;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;
    QPushButton* cmdImprimir;
    QPushButton* cmdManual;

    void cmdSalvar_Click();
    void cmdFiliais_Click();

protected:
    void aoCarregar() override;

private:
    void saiCNPJ();
    bool semDuplicados();
    void grava();
    RotulosIdentificacao rotulos_;
};
