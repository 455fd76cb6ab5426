#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The installation's accountant (row 1 of contabilista): loaded when the window is shown, saved
// by "&Salvar" after its checks, then closed.
class frmContabilista : public Formulario {
    Q_OBJECT
public:
    explicit frmContabilista(QWidget* parent = nullptr);

    QLineEdit* txtNome;
    QLineEdit* txtCNPJ;
    QLineEdit* txtCPF;
    QLineEdit* txtCRC;
    QComboBox* cboEstadoCRC;
    QLineEdit* txtValidadeCRC; // named txtDataValidadeCRC in Brevant and Orlumo
    QLineEdit* txtCertRegCRC;
    QLineEdit* txtDDD;
    QLineEdit* txtTelefone;
    QLineEdit* txtEmail;
    QLineEdit* txtEndereco;
    QLineEdit* txtNumero;
    QLineEdit* txtComplemento;
    QLineEdit* txtBairro;
    QLineEdit* txtCEP;
    QComboBox* cboMunicipio;
    QRadioButton* optResponsavelNao;
    QRadioButton* optResponsavelSim;
    QLineEdit* txtCertDigital;
    QLabel* lblTipoDoc;
    QRadioButton* opteCNPJ;
    QRadioButton* opteCPF;
    QPushButton* cmdSalvar;
    QPushButton* cmdImprimir;
    QPushButton* cmdManual;
    QPushButton* cmdFechar;

    void cmdSalvar_Click();

protected:
    void aoCarregar() override;

private:
    void carregaMunicipios();
    bool lucro_; // Brevant and Orlumo
};
