#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "SPED Contábil": the digital journal of a closed year of the current company, written where
// the user chooses. One window for Brevant and Orlumo.
class frmSPED : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSPED(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QLineEdit* txtNumeroLivroOrdem;
    QComboBox* cboFinalidadeArquivo;
    QLabel* lblNrReciboECF;
    QLineEdit* txtNrReciboECF;
    QComboBox* cboSituacaoPeriodo;
    QComboBox* cboIndicadorSituacao;
    QLabel* lblMunicipio;
    QComboBox* cboMunicipio;
    QLineEdit* txtCaminho;
    QPushButton* cmdBuscaCaminho;
    QPushButton* cmdGerar;
    QPushButton* cmdManual;

protected:
    void aoCarregar() override;
    void aoAtivar() override;
    bool aoDescarregar() override;

private:
    void escolheFinalidade();
    void escolheSituacao();
    void escolheMunicipio();
    void buscaCaminho();
    void gera();
    // The checks before a run, each with its message; false when one failed.
    bool confere();
    // The opening checks after the municipality's; false when the window must not open.
    bool confereCadastros();
};
