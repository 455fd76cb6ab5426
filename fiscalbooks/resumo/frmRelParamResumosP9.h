#pragma once

#include "ResumoApuracao.h"
#include "core/interface/Formulario.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmRelParamResumo02;

// The last summary dialog: the establishment, the period, which summary (ICMS or IPI), the
// deduction (line 012) and the guides. "Exibir" opens the chosen summary with the values of the
// whole chain; it does nothing without an establishment or with a period that is not two dates.
class frmRelParamResumosP9 : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmRelParamResumosP9(frmRelParamResumo02* credito);

    QLineEdit* txtEstabelecimento;
    QPushButton* cmdBuscaEstabelecimento;
    QLineEdit* txtEstabelecimentoNome;
    QLineEdit* txtUltimaPaginaImpressa;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QComboBox* cboMeses;
    QRadioButton* optRegEntradas; // "Resumo ICMS"
    QRadioButton* optResumoP8;    // "Resumo IPI"
    QGroupBox* fraModelos;
    QRadioButton* opt1; // "Modelo - P9"
    QRadioButton* opt2; // "Modelo - P8"
    QLineEdit* txtDeducoes01;
    QLineEdit* txtDeducoesValor01;
    QLineEdit* txtImpostoRecolher013; // hidden, as its label: the typed tax to pay stays 0
    std::array<QLineEdit*, 3> txtNumero, txtData, txtInformacoesValor, txtOrgaoArrecadador;
    QLineEdit* txtDataEntrega01;
    QLineEdit* txtLocalEntrega;
    QLineEdit* txtInfomacaoObservacao;
    QPushButton* cmdVoltar;
    QPushButton* cmdExibir;

    // The values of the whole chain.
    ValoresResumo valores() const;
    // The registered name of the chosen summary window, or empty.
    QString janelaEscolhida() const;

private:
    void escolheResumo();
    void mostraNomeEstabelecimento();
    void buscaEstabelecimento();
    void exibe();
    frmRelParamResumo02* credito_;
};
