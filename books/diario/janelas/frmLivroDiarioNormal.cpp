/*
 * Runs the periodic journal's screen: a typed period or a month, a listing, and a print in
 * portrait or landscape. A complete final date triggers the closed-year check, which sets the
 * lblECR mark and may open the balance sheet. Displaying lists the entries and, when the mark is
 * "1", moves that balance sheet to the year of the period listed. The print window is given this
 * screen and the orientation.
 */
#include "frmLivroDiarioNormal.h"

#include "ApoioDiario.h"
#include "BalancoAberto.h"
#include "books/telas/ControlesLivro.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmRelLivroDiarioNormal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmLivroDiarioNormal::frmLivroDiarioNormal(QWidget* parent)
    : LivroDoPeriodo(parent), txtDataI(CaixaData(u"txtDataI"_s, this, u"Data Inicial"_s)),
      txtDataF(CaixaData(u"txtDataF"_s, this, u"Data Final"_s)),
      cboMeses(CaixaMeses(u"cboMeses"_s)),
      txtNumero(Nomeado(new QLineEdit(u"1"_s), u"txtNumero"_s)),
      cmdExibir(Nomeado(new QPushButton(u"&Exibir >>"_s), u"cmdExibir"_s)),
      lblPeriodoV(Rotulo(u"lblPeriodoV"_s, u"Defina o período"_s)), lvwLista(ListaDiario(this)),
      optRetrato(Nomeado(new QRadioButton(u"Retrato"_s), u"optRetrato"_s)),
      optPaisagem(Nomeado(new QRadioButton(u"Paisagem"_s), u"optPaisagem"_s)),
      cmdImprimir(Nomeado(new QPushButton(u"&Imprimir"_s), u"cmdImprimir"_s))
{
    // Creates the close and help buttons and the hidden labels, so it has to run before the footer
    // and the wiring use them.
    ComecaTelaDiario(this, u"frmLivroDiarioNormal"_s, txtNumero,
                     {cmdFechar, cmdManual, lblInicial, lblFinal, lblECR});
    txtNumero->setMaxLength(10);
    optRetrato->setChecked(true);

    auto* titulo = Rotulo(u"lblTitulo"_s, u"Relatórios - Livro Diário"_s);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
    titulo->setFont(negrito);

    auto* periodo = new QGridLayout;
    periodo->addWidget(Rotulo(u"lblDataI"_s, u"Data inicial"_s), 0, 0);
    periodo->addWidget(Rotulo(u"lblDataF"_s, u"Data final"_s), 0, 1);
    periodo->addWidget(new QLabel(u"Pelo mês"_s), 0, 2);
    periodo->addWidget(txtDataI, 1, 0);
    periodo->addWidget(txtDataF, 1, 1);
    periodo->addWidget(cboMeses, 1, 2);
    periodo->addWidget(cmdExibir, 1, 3);
    periodo->addWidget(Rotulo(u"lblPeriodo"_s, u"Período:"_s), 1, 4);
    periodo->addWidget(lblPeriodoV, 1, 5);
    periodo->setColumnStretch(5, 1);

    auto* modo = new QGroupBox(u"Modo de Visualização/Impressão"_s);
    auto* opcoes = new QHBoxLayout(modo);
    // Radio buttons under one parent exclude each other, so printing needs to ask only whether
    // landscape is checked.
    opcoes->addWidget(optRetrato);
    opcoes->addWidget(optPaisagem);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(Rotulo(u"lblNumeroLivro"_s, u"Informe o número deste livro:"_s));
    rodape->addWidget(txtNumero);
    rodape->addWidget(modo);
    BotoesDoRodape(rodape, cmdImprimir, cmdManual, cmdFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(Rotulo(u"lblSubTitulo"_s, u"Defina a data e clique em exibir"_s));
    layout->addLayout(periodo);
    layout->addWidget(lvwLista, 1);
    layout->addLayout(rodape);
    resize(900, 560);
    // Passes the period, list and print controls to the base class, once all of them exist.
    ligaLivro(cboMeses, txtDataI, txtDataF, lvwLista, cmdImprimir);
    LigaControlesDiario(
        {this, txtDataF, cmdExibir, cmdImprimir, cmdManual, cmdFechar},
        [this] { verificaEncerramento(); }, [this] { cmdExibir_Click(); },
        [this] { cmdImprimir_Click(); });
    CentralizaJanela(this);
}

// The final date's year closed shows its balance sheet beside the screen; a text that is no
// date, or a failed read, leaves the mark as it was.
void frmLivroDiarioNormal::verificaEncerramento()
{
    const std::optional<bool> fechado = AnoEncerradoDaData(txtDataF->text());
    if (!fechado)
        return;
    lblECR->setText(*fechado ? u"1"_s : u"0"_s);
    // An open balance sheet is reused, so checking several dates does not pile up screens. A final
    // date in a year still open changes only the mark and leaves a balance sheet already showing
    // as it is.
    if (*fechado)
        MostraBalanco(this);
}

// Asks for account cells with their names. A refused final date takes the focus here, because the
// last argument keeps its default of true.
void frmLivroDiarioNormal::cmdExibir_Click()
{
    if (!ListaLancamentosDiario(
            {txtDataI, txtDataF, txtNumero, lblPeriodoV, lblInicial, lblFinal, lvwLista}, true,
            linhas_))
        return;
    // Only a listing with rows turns printing on; an accepted but empty period does not.
    if (!linhas_.isEmpty())
        cmdImprimir->setEnabled(true);
    // This has to follow the listing, which has just written the final date into lblFinal. The
    // balance sheet is looked up again because the user may have closed it since the check. For a
    // period ending in 2022, a year list of 2023 and 2021 would move to 2021.
    if (lblECR->text() == u"1"_s)
        if (QWidget* balanco = BalancoAberto())
            SelecionaAnoBalanco(*balanco, LeDataLivro(lblFinal->text()).year());
}

void frmLivroDiarioNormal::cmdImprimir_Click()
{
    // The orientation is read at the click, so changing the radio buttons afterwards does not
    // alter the value this print window received.
    auto* impressao = new frmRelLivroDiarioNormal(this, optPaisagem->isChecked());
    MostraJanela(impressao, false);
}
