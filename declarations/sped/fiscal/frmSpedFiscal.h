#pragma once

#include "core/interface/Formulario.h"

#include <QDateTime>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "SPED Fiscal": the EFD ICMS/IPI file of the current company for a period, written where the
// user chooses. One window for the three programs; the program decides the profile and the
// registers of the file.
class frmSpedFiscal : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSpedFiscal(QWidget* parent = nullptr);

    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QComboBox* cboMeses;
    QComboBox* cboFinalidadeArquivo;
    QComboBox* cboIndicadorSituacao;
    QLabel* lblPerfilArquivoFiscal;
    QComboBox* cboPerfilArquivoFiscal;
    QLabel* lblMunicipio;
    QComboBox* cboMunicipio;
    QGroupBox* fraApuracaoIcms;
    QLineEdit* txt009SaldoCredorRes2;
    QLineEdit* txtCodReceitaSEFAZ;
    QLineEdit* txtDtaRecolhimento;
    QGroupBox* fraApuracaoIpi;
    QLineEdit* txtIPI009SaldoCredorRes2;
    QGroupBox* fraAjustesIcms;
    QLineEdit* txtOutrosDebitosValor01Resumo01;
    QLineEdit* txtEstornoCreditosValor01Resumo01;
    QLineEdit* txtOutrosCreditosValor01Resumo02;
    QLineEdit* txtEstornoDebitosValor01Resumo02;
    QLineEdit* txtDeducoesValor01;
    QGroupBox* fraAjustesIpi;
    QLineEdit* txtIPIOutrosDebitosValor01Resumo01;
    QLineEdit* txtIPIOutrosCreditosValor01Resumo02;
    QGroupBox* fraCaminho;
    QPushButton* cmdBuscaCaminho;
    QLineEdit* txtCaminho;
    QLineEdit* txtNumeroLivroOrdem;
    QPushButton* cmdGerar;
    QPushButton* cmdManual;

protected:
    void aoCarregar() override;
    bool aoDescarregar() override;

private:
    void escolheMunicipio();
    void buscaCaminho();
    void gera();
    // The checks before a run, each with its message; false when one failed.
    bool confere();

    QDateTime aberta_;
};
