/*
 * Runs the numbered journal's screen, from the choice of a year to the print window. The first
 * activation loads the closed years and picks the first, which fills the dates; displaying then
 * reads the entries into linhas_ and enables printing. The hidden labels hold the period of the
 * chosen year or of the last listing, apart from the editable boxes. valores() gathers rows,
 * labels, boxes and options into the one structure the print takes.
 */
#include "frmLivroDiario.h"

#include "ApoioDiario.h"
#include "BalancoAberto.h"
#include "books/telas/ControlesLivro.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmRelLivroDiario.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/modelos/NotasExplicativas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmLivroDiario::frmLivroDiario(QWidget* parent)
    : Formulario(parent), cboAno(Nomeado(new QComboBox, u"cboAno"_s)),
      txtDataI(CaixaData(u"txtDataI"_s, this, u"Data Inicial"_s)),
      txtDataF(CaixaData(u"txtDataF"_s, this, u"Data Final"_s)),
      lblPeriodoV(Rotulo(u"lblPeriodoV"_s, u"Defina o período"_s)),
      txtNumero(Nomeado(new QLineEdit(u"1"_s), u"txtNumero"_s)),
      chkPlano(Nomeado(new QCheckBox(u"Imprimir com Plano de Contas"_s), u"chkPlano"_s)),
      txtNotasExplicativas(Nomeado(new QPlainTextEdit(NotasPadrao()), u"txtNotasExplicativas"_s)),
      lvwLista(ListaDiario(this)),
      cmdExibir(Nomeado(new QPushButton(u"&Exibir >>"_s), u"cmdExibir"_s)),
      cmdImprimir(Nomeado(new QPushButton(DiarioAtual().legendaImprimir), u"cmdImprimir"_s))
{
    // Fills cmdFechar, cmdManual and the three hidden labels, which the initializer list leaves
    // out. It must come before the layout and the wiring below, as both use those buttons.
    ComecaTelaDiario(this, u"frmLivroDiario"_s, txtNumero,
                     {cmdFechar, cmdManual, lblInicial, lblFinal, lblECR});
    chkPlano->setChecked(true);

    auto* periodo = new QGridLayout;
    periodo->addWidget(Rotulo(u"Label1"_s, DiarioAtual().rotuloAno), 0, 0);
    periodo->addWidget(Rotulo(u"lblDataI"_s, u"Data inicial"_s), 0, 1);
    periodo->addWidget(Rotulo(u"lblDataF"_s, u"Data final"_s), 0, 2);
    periodo->addWidget(cboAno, 1, 0);
    periodo->addWidget(txtDataI, 1, 1);
    periodo->addWidget(txtDataF, 1, 2);
    periodo->addWidget(cmdExibir, 1, 3);
    periodo->addWidget(Rotulo(u"lblPeriodo"_s, u"Período:"_s), 1, 4);
    periodo->addWidget(lblPeriodoV, 1, 5);
    periodo->setColumnStretch(5, 1);

    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(Rotulo(u"lblNumeroLivro"_s, u"Informe o número deste livro:"_s));
    opcoes->addWidget(txtNumero);
    opcoes->addWidget(chkPlano);
    opcoes->addStretch();

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(cmdImprimir);
    rodape->addWidget(cmdManual);
    rodape->addWidget(cmdFechar);

    txtNotasExplicativas->setMaximumHeight(90);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        TituloTela(u"lblTitulo"_s, u"Relatórios - Diário, Balanço Patrimonial e DRE"_s));
    layout->addWidget(Rotulo(u"lblSubTitulo"_s, u"Defina a data e clique em exibir"_s));
    layout->addLayout(periodo);
    layout->addWidget(lvwLista, 1);
    layout->addLayout(opcoes);
    layout->addWidget(Rotulo(u"Label4"_s, DiarioAtual().rotuloNotas));
    layout->addWidget(txtNotasExplicativas);
    layout->addLayout(rodape);
    resize(900, 640);
    // Printing stays off until a listing has been accepted.
    cmdImprimir->setEnabled(false);

    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // aoAtivar has to call cboAno_Click itself after selecting the first year.
    connect(cboAno, &QComboBox::activated, this,
            [this] { SemFalhaBanco([this] { cboAno_Click(); }); });
    LigaControlesDiario(
        {this, txtDataF, cmdExibir, cmdImprimir, cmdManual, cmdFechar},
        [this] { verificaEncerramento(); }, [this] { cmdExibir_Click(); },
        [this] { cmdImprimir_Click(); });
    CentralizaJanela(this);
}

void frmLivroDiario::aoAtivar()
{
    if (lvwLista->topLevelItemCount() == 0)
        cmdImprimir->setEnabled(false);
    // Years already loaded mean the screen was set up before. Going on would select the first year
    // again and overwrite the dates and listing the user has now.
    if (cboAno->count() > 0)
        return;
    SemFalhaBanco([this] {
        for (int ano : AnosEncerrados(ConexaoBanco, CodEmpresaAtual))
            cboAno->addItem(QString::number(ano));
    });
    if (cboAno->count() == 0) {
        AvisaSemExercicioEncerrado(u"o Balanço Patrimonial"_s);
        // A zero timer puts the close off until control is back in the event loop, so the screen
        // is not closed from inside its own activation. With the screen as the timer's context,
        // nothing runs if it is destroyed first.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    cboAno->setCurrentIndex(0);
    SemFalhaBanco([this] { cboAno_Click(); });
}

bool frmLivroDiario::aoDescarregar()
{
    LiberaBarraLateral();
    return true;
}

// The chosen closed year: from 1 January to the date of its closing entry posted last, or to
// 31 December when it has none. The entries listed for another period go, and printing waits
// for the next display.
void frmLivroDiario::cboAno_Click()
{
    // toInt gives 0 for an empty or non-numeric text, so an empty combo box ends here with nothing
    // cleared.
    const int ano = cboAno->currentText().toInt();
    if (ano <= 0)
        return;
    // The list, the kept rows and the print button are reset together and before the database
    // read. If that read throws, no rows of the former year are left to print under the new
    // choice.
    lvwLista->clear();
    linhas_ = {};
    cmdImprimir->setEnabled(false);
    const QDate fechamento = DataUltimoLancamentoEncerramento(ConexaoBanco, CodEmpresaAtual, ano);
    const QString inicio = TextoDataLivro(QDate(ano, 1, 1));
    const QString fim = TextoDataLivro(fechamento.isValid() ? fechamento : QDate(ano, 12, 31));
    txtDataI->setText(inicio);
    lblInicial->setText(inicio);
    lblFinal->setText(fim);
    // Set last, so that whatever reacts to a complete final date finds the initial date and both
    // labels already in place.
    txtDataF->setText(fim);
}

// "1" when the final date's year is closed, "0" when not; a text that is no date, or a failed
// read, leaves the mark as it was.
void frmLivroDiario::verificaEncerramento()
{
    if (const std::optional<bool> fechado = AnoEncerradoDaData(txtDataF->text()))
        lblECR->setText(*fechado ? u"1"_s : u"0"_s);
}

// Asks for account cells without their names and keeps the rows in linhas_ for valores(). A
// refused period returns early and leaves the print button as it was.
void frmLivroDiario::cmdExibir_Click()
{
    // Brevant and Orlumo leave the focus where it is after a bad final date.
    if (!ListaLancamentosDiario(
            {txtDataI, txtDataF, txtNumero, lblPeriodoV, lblInicial, lblFinal, lvwLista}, false,
            linhas_, ProgramaAtual() == Programa::Tervano))
        return;
    // The test is on the final date, not on the rows, so an accepted period without entries can
    // still be printed.
    if (!txtDataF->text().isEmpty())
        cmdImprimir->setEnabled(true);
}

void frmLivroDiario::cmdImprimir_Click()
{
    auto* impressao = new frmRelLivroDiario(this);
    MostraJanela(impressao, false);
}

// Two sources are mixed here. The rows and inicio/fim follow the labels, while textoInicio,
// textoFim and dataEncerramentoTermo follow the boxes as they stand now. If a listing ends on 31
// December and the box is then changed to 30 June, fim stays 31 December and dataEncerramentoTermo
// becomes 30 June.
TelaDiario frmLivroDiario::valores() const
{
    TelaDiario t;
    t.linhas = linhas_;
    t.periodo = lblPeriodoV->text();
    t.textoInicio = txtDataI->text();
    t.textoFim = txtDataF->text();
    t.inicio = LeDataLivro(lblInicial->text());
    t.fim = LeDataLivro(lblFinal->text());
    t.dataEncerramentoTermo = LeDataLivro(txtDataF->text());
    t.numero = NumeroLivro(txtNumero->text());
    t.comPlano = chkPlano->isChecked();
    // Orlumo prints the notes of its balance-sheet screen when one is open.
    if (DiarioAtual().notasDoBalanco) {
        // In this branch the screen's own notes box is not read. An open balance sheet with no
        // notes gives an empty text; the standard notes come in only when no such screen is open.
        const QWidget* balanco = BalancoAberto();
        t.notas = balanco ? NotasDoBalanco(*balanco) : NotasPadrao();
    } else {
        t.notas = txtNotasExplicativas->toPlainText();
    }
    return t;
}
