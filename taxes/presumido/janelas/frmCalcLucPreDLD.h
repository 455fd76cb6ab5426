#pragma once

#include "interface/Formulario.h"
#include "presumido/LucroDistribuir.h"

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
class frmCalcLucPreDLD : public Formulario {
    Q_OBJECT
public:
    explicit frmCalcLucPreDLD(QWidget* parent = nullptr);

    QLabel* lblRodape;
    QLabel* lblSubTitulo;
    QLabel* Label3;
    QLabel* lblEmpresa;
    QLabel* lblEmpresaV;
    QLabel* lblMesReferencia;
    QComboBox* cboMes;
    QComboBox* cboAno;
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

protected:
    void aoAtivar() override;

private:
    bool prepara();
    // A new year or month: the inputs read again, the statement shown.
    void escolhePeriodo();
    void AtualizaValores();
    // The template shown until a statement is computed.
    void MontaTabela();
    void imprimeTela();

    bool preparada_ = false;
    QDate inicio_;
    std::optional<EntradasLucroDistribuir> entradas_;
    TabelaLucroDistribuir tabela_;
};
