#include "frmRazaoConta.h"

#include "ImpressaoRazao.h"
#include "TelasRazao.h"
#include "books/telas/ControlesLivro.h"
#include "books/telas/PeriodoLivro.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/TextoRelatorio.h"
#include "core/relatorio/frmImpressao.h"
#include "entries/nucleo/SaldoConta.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

void Recusa(const QString& texto, QWidget* foco)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
    if (foco->isVisible())
        foco->setFocus();
}

} // namespace

frmRazaoConta::frmRazaoConta(QWidget* parent)
    : Formulario(parent),
      txtDataI(CaixaData(QStringLiteral("txtDataI"), this, QStringLiteral("Data Inicial"))),
      txtDataF(CaixaData(QStringLiteral("txtDataF"), this, QStringLiteral("Data Final"))),
      cboConta(Nomeado(new QComboBox, QStringLiteral("cboConta"))),
      // The account another window asks for, by its code; empty from the menu.
      lblCodConta(Rotulo(QStringLiteral("lblCodConta"))),
      cmdExibir(
          Nomeado(new QPushButton(QStringLiteral("&Exibir >>")), QStringLiteral("cmdExibir"))),
      lblPeriodoV(Rotulo(QStringLiteral("lblPeriodoV"), QStringLiteral("Defina o período"))),
      lblContaV(Rotulo(QStringLiteral("lblContaV"), QStringLiteral("Selecione a conta"))),
      lvwLista(ListaLivro(QStringLiteral("lvwLista"),
                          {QStringLiteral("Data"), QStringLiteral("Histórico"),
                           QStringLiteral("Nº Doc."), QStringLiteral("Débito"),
                           QStringLiteral("Crédito"), QStringLiteral("Saldo")},
                          {}, this)),
      cmdImprimir(Nomeado(new QPushButton(ProgramaAtual() == Programa::Tervano
                                              ? QStringLiteral("&Imprimir")
                                              : QStringLiteral("Visualizar/&Imprimir")),
                          QStringLiteral("cmdImprimir"))),
      cmdManual(
          Nomeado(new QPushButton(QStringLiteral("Ajuda/Vídeo")), QStringLiteral("cmdManual"))),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("&Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmRazaoConta"));
    setWindowTitle(QStringLiteral("Varnel - Razão por conta"));
    lblCodConta->hide();
    // Column widths in millimetres: date, history, document, debit, credit, balance.
    constexpr double TwipsPorMm = 1440 / 25.4;
    const QList<int> larguras{19, 55, 19, 22, 22, 28};
    for (int i = 0; i < larguras.size(); ++i)
        lvwLista->setColumnWidth(i, TwipsEmPixels(qRound(larguras[i] * TwipsPorMm), this));
    // A whole date in the date column, whatever the screen's font.
    lvwLista->setColumnWidth(
        0, std::max(lvwLista->columnWidth(0),
                    lvwLista->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) +
                        lvwLista->fontMetrics().averageCharWidth() * 2));

    auto* titulo =
        Rotulo(QStringLiteral("lblTitulo"), QStringLiteral("Relatórios - Razão por conta"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    auto* filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Data inicial")), 0, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Data final")), 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Selecione uma conta")), 0, 2);
    filtros->addWidget(txtDataI, 1, 0);
    filtros->addWidget(txtDataF, 1, 1);
    filtros->addWidget(cboConta, 1, 2);
    filtros->addWidget(cmdExibir, 1, 3);
    filtros->setColumnStretch(2, 1);
    QHBoxLayout* rotulos = LinhaPeriodoEConta(controles());
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdImprimir);
    botoes->addWidget(cmdManual);
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(new QLabel(QStringLiteral("Selecione a conta e o período de apuração")));
    layout->addLayout(filtros);
    layout->addLayout(rotulos);
    layout->addWidget(lvwLista, 1);
    layout->addLayout(botoes);
    layout->addWidget(lblCodConta);
    Teclas(cboConta).enterAvanca([this] { return cboConta->currentIndex() >= 0; });
    resize(820, 520);

    AoCompletarData(txtDataF, [this] { SemFalhaBanco([this] { preencheContas(); }); });
    LigaBotoesLivro(
        this, {cmdExibir, cmdImprimir, cmdManual, cmdFechar}, [this] { cmdExibir_Click(); },
        [this] { cmdImprimir_Click(); });
    CentralizaJanela(this);
}

bool frmRazaoConta::aoDescarregar()
{
    LiberaBarraLateral();
    return true;
}

ControlesRazao frmRazaoConta::controles() const
{
    return {txtDataI, txtDataF, cboConta, lblPeriodoV, lblContaV, lvwLista};
}

void frmRazaoConta::preencheContas()
{
    contas_.clear();
    contas_ =
        CarregaContasRazao(controles(), MovimentoRazao::NoPeriodo).value_or(QVector<ContaRazao>());
    // Orlumo starts on the first account; every program then takes the caller's account.
    cboConta->setCurrentIndex(ProgramaAtual() == Programa::Orlumo && !contas_.isEmpty() ? 0 : -1);
    const int pedida = cboConta->findData(int(NumeroLivro(lblCodConta->text())));
    if (pedida >= 0)
        cboConta->setCurrentIndex(pedida);
}

void frmRazaoConta::cmdExibir_Click()
{
    // The account is asked before the dates.
    if (cboConta->currentIndex() < 0) {
        Recusa(QStringLiteral("Por favor, selecione a conta."), cboConta);
        return;
    }
    const PeriodoDigitado lido = LePeriodoLivro(txtDataI, txtDataF, QStringLiteral("razão"));
    if (!lido.valido()) {
        if (lido.recusada->isVisible())
            lido.recusada->setFocus();
        return;
    }
    const HistoricoEncerramento encerramento = ProgramaAtual() == Programa::Brevant
                                                   ? HistoricoEncerramento::Marca
                                                   : HistoricoEncerramento::Substitui;
    linhas_ = ListaContaRazao(controles(), contas_.value(cboConta->currentIndex()), encerramento);
    cboConta->setCurrentIndex(-1);
}

void frmRazaoConta::cmdImprimir_Click()
{
    auto modelo = std::make_shared<ModeloRazao>(linhas_, lblPeriodoV->text(), lblContaV->text(),
                                                NomeEmpresaAtual);
    auto* impressao =
        new frmImpressao(QStringLiteral("frmRelRazaoContaUnica"),
                         QStringLiteral("Varnel - Impressão - Razão por Conta"), modelo, this);
    // Modal over the screen in Tervano; the presumed-profit programs leave the screen usable.
    if (ProgramaAtual() == Programa::Tervano) {
        impressao->exec();
    } else {
        impressao->setModal(false);
        impressao->show();
    }
}
