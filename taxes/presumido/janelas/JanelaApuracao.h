#pragma once

#include "ControlesApuracao.h"
#include "taxes/presumido/AcumuladoDarf.h"
#include "taxes/presumido/Apuracao.h"
#include "taxes/presumido/CalculoPisCofins.h"
#include "taxes/presumido/CreditosAno.h"
#include "taxes/presumido/Periodo.h"
#include "taxes/presumido/Rendimentos.h"
#include "taxes/presumido/Vencimentos.h"

#include <QDate>
#include <QVector>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// What differs between the three computation windows, as data.
struct DefinicaoApuracao {
    enum class Tributo { IRPJ, CSLL, PisCofins };
    struct Caixa {
        QString nome;
        QString rotulo;
        bool novoGrupo = false; // a wider gap above the box
    };

    Tributo tributo = Tributo::IRPJ;
    QString nome;      // the form's name
    QString rodape;    // lblRodape
    QString subtitulo; // lblSubTitulo
    QVector<Caixa> caixas;
    bool codigoBarras = true;
    bool manual = false;
};

DefinicaoApuracao DefinicaoIRPJ();
DefinicaoApuracao DefinicaoCSLL(bool codigoBarras);
DefinicaoApuracao DefinicaoPisCofins();

// A presumed-profit computation window: a period (quarter or month) and year, the typed amounts,
// and the computation as a captioned list, with its report and its DARF slips. The period's book
// sums are read once per choice of period; a typed amount only recomputes.
class JanelaApuracao : public FormularioApuracao {
    Q_OBJECT
public:
    JanelaApuracao(DefinicaoApuracao definicao, QWidget* parent = nullptr);

    QLabel* lblRodape;
    QLabel* lblSubTitulo;
    QLabel* Label3;
    QLabel* lblEmpresa;
    QLabel* lblMesReferencia;
    QComboBox* cboPeriodo; // cboTrimestre, or cboMes of the PIS/COFINS window
    QVector<QLineEdit*> caixas;
    QRadioButton* optPis = nullptr;
    QRadioButton* optCofins = nullptr;
    QPushButton* cmdRecalcular = nullptr;
    QPushButton* imgCodigoBarras = nullptr;
    QTreeWidget* lvwTabela;
    // IRPJ and CSLL: the quarter's fixed assets sold and written off, each sale with its pair,
    // the rule that pairs them, and the pair of the chosen sale, which the user may change.
    QTreeWidget* lvwBens = nullptr;
    QComboBox* cboParBem = nullptr;
    QLabel* lblRegraBens = nullptr;
    // IRPJ and CSLL: the income of earlier periods reversed beyond the period's own, hidden
    // when there is none.
    QLabel* lblEstornos = nullptr;
    QPushButton* cmdManual = nullptr;
    QPushButton* cmdFechar;
    QPushButton* cmdCalculo;
    QPushButton* cmdEncargos;
    QPushButton* cmdImprimir;

    const TabelaApuracao& tabela() const { return tabela_; }
    // The tax of the DARF buttons and its row of the list.
    TributoDARF tributoDARF() const;
    // The row of the list that holds the amount of that tax's DARF.
    int linhaDARF(TributoDARF tributo) const;

private:
    // A new year or period: the book sums read again, the computation shown.
    void escolhePeriodo() override;
    void selecionaPeriodoAtual(const QDate& hoje) override;
    void AtualizaValores();
    void Recalcular();
    // The month's sums of the PIS/COFINS window: the documents' and the books' without one.
    SomasPisCofins somasPisCofins() const;
    // The computation with the rows of its DARF (or both DARFs) at its end.
    void mostra(TabelaApuracao tabela);
    void MontaTabela() override;
    void dimensionaTabela();
    PeriodoApuracao periodo() const;
    QVector<qint64> valores() const;
    void avisaReceitaAcumulada(qint64 receitaAcumulada);
    void mostraEstornos(const RendimentosPeriodo& rendimentos);
    void mostraBens();
    void mostraParBem();
    void escolheParBem(int indice);
    void imprimeTela();
    void geraDARF(bool comEncargos);

    DefinicaoApuracao definicao_;
    std::optional<CreditosAno> creditos_;
    ContribuicoesDocumentos documentos_; // of the month read, PIS/COFINS window
    AcumuladoDARF acumulado_;            // what earlier periods left under the DARF's minimum
    int linhaDARF_ = -1, linhaDARFCofins_ = -1;
    int anoLido_ = -1, periodoLido_ = -1; // the choice the shown computation was read for
    TabelaApuracao tabela_;
};
