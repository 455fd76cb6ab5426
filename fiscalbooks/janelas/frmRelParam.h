#pragma once

#include "core/interface/Formulario.h"
#include "fiscalbooks/leitura/ParametrosLivro.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The entry of the fiscal books ("Relatórios - Parâmetros"), the same in the three programs:
// the book and its model, the period and the last page already printed. "Exibir" hands the
// book window these as one value and shows it modally; the assessment books, their summary and
// the terms open through the window registry by name.
class frmRelParam : public Formulario {
    Q_OBJECT
public:
    explicit frmRelParam(QWidget* parent = nullptr);

    QGroupBox* fraParamRelatorios;
    QLineEdit* txtEstabelecimento;
    QLineEdit* txtEstabelecimentoNome;
    QLineEdit* txtUltimaPaginaImpressa;
    QGroupBox* fraPeriodo;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QComboBox* cboMeses;
    QGroupBox* fraRegistros;
    QRadioButton* optRegEntradas;
    QRadioButton* optRegSaidas;
    QRadioButton* optRegEntradasP9;
    QRadioButton* optRegEntradasSaidasP8;
    QGroupBox* fraModelos;
    QRadioButton* opt1;
    QRadioButton* opt2;
    QRadioButton* optP1Alternativo;
    QRadioButton* optP9;
    QRadioButton* optP8;
    QPushButton* cmdManual;
    QPushButton* cmdResumoIcms;
    QPushButton* cmdTermos;
    QPushButton* cmdExibir;

    // The book and model chosen: "P1", "P1Alt", "P1A", "P2", "P2A", "P9", "P8"; empty with no
    // model chosen.
    QString modeloEscolhido() const;
    // What "Exibir" hands the book window.
    ParametrosLivro parametros() const;

protected:
    void aoCarregar() override;

private:
    void escolheRegistro();
    void mostraNomeEstabelecimento();
    void exibe();
    void mostraResumo();
};
