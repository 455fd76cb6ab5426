#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "SPED Contábil e Fiscal": the yearly accounting and tax file of a closed year of the current
// company, written where the user chooses. One window for Brevant and Orlumo.
class frmSpedContFiscal : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSpedContFiscal(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QComboBox* cboSituacaoPeriodo;
    QComboBox* cboIndicadorSituacao;
    QComboBox* cboFinalidadeArquivo;
    QLabel* lblNrReciboECF;
    QLineEdit* txtNrReciboECF;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QRadioButton* optREFIS;
    QRadioButton* optPAES;
    QRadioButton* optNenhum;
    QLineEdit* txtDtArquivo;
    QLineEdit* txtCaminho;
    QPushButton* cmdBuscaCaminho;
    QPushButton* cmdGerar;

protected:
    void aoCarregar() override;

private:
    // The opening checks; false when the window must not open.
    bool confereCadastros();
    void escolheSituacao();
    void escolheFinalidade();
    void buscaCaminho();
    void gera();
    bool confere();
    // The company's e-mail, asked for and stored when it has none; false when the user cancels.
    bool confereEmail();
};
