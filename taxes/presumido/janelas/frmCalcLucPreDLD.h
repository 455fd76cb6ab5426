#pragma once

#include "ControlesApuracao.h"
#include "taxes/presumido/LucroDistribuir.h"

#include <QDate>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The distributable profit of the current company from January to a chosen month, with the
// amount already distributed out of the year's profit. The statement's inputs are read once per
// choice of year or month; the typed amount only recomputes.
class frmCalcLucPreDLD : public FormularioApuracao {
    Q_OBJECT
public:
    explicit frmCalcLucPreDLD(QWidget* parent = nullptr);

    QLabel* lblRodape;
    QLabel* lblSubTitulo;
    QLabel* Label3;
    QLabel* lblEmpresa;
    QLabel* lblMesReferencia;
    QComboBox* cboMes;
    QLabel* Label8;
    QLineEdit* txtVlrJaDistribuido;
    QLabel* Label4;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* lblValores;
    QTreeWidget* lvwTabela;
    QPushButton* cmdFechar;
    QPushButton* cmdCalculo;

    const TabelaLucroDistribuir& tabela() const { return tabela_; }

private:
    // A new year or month: the inputs read again, the statement shown.
    void escolhePeriodo() override;
    void selecionaPeriodoAtual(const QDate& hoje) override;
    void AtualizaValores();
    // The template shown until a statement is computed.
    void MontaTabela() override;
    void imprimeTela();

    std::optional<EntradasLucroDistribuir> entradas_;
    TabelaLucroDistribuir tabela_;
};
