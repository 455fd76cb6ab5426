/*
 * Finds journal entries by period, note number, person, CFOP, type or state, lists them and opens
 * the chosen one for change or deletion. A search with a result is recorded in ultimaBusca_ and
 * shown by mostraLista, which swaps the search strip for the action buttons; all but the period
 * search then empty the period boxes, so the record is what allows them to be repeated. A change
 * first checks the entry's fiscal year, then goes to the edit dialog or, for a presumed-profit
 * entry without a note, to the general window, which posts a replacement.
 */
#include "frmAltLancamentos.h"

#include "ApoioJanelas.h"
#include "ExclusaoNaLista.h"
#include "SubstituicaoLancamento.h"
#include "chart/plano/RegimePlano.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/Busca.h"
#include "entries/nucleo/Exercicio.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/Verificacoes.h"
#include "frmAltLancamentos1.h"
#include "frmExtraCaixa.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString SemPeriodo = u"Informe o período nos campos acima!"_s;
const QString SufixoEstados = u" (Somente em períodos menores)"_s;
// The most entries a period may have for the state search to be offered; exactly 500 still passes.
constexpr int LimiteEstados = 500;

} // namespace

// The regime is read once for presumido_, which steers the texts, the Enter key and what follows a
// save; the searches ask RegimeLancamentos() anew each time.
frmAltLancamentos::frmAltLancamentos(QWidget* parent)
    : ListaLancamentos(parent), presumido_(RegimeAtual().presumido)
{
    setObjectName(u"frmAltLancamentos"_s);
    setWindowTitle(u"Alteração ou exclusão de lançamentos contábeis"_s);
    picFaixa = Nomeado(new QWidget, u"picFaixa"_s);
    picControles = Nomeado(new QWidget, u"picControles"_s);
    txtInicial = Nomeado(new QLineEdit, u"txtInicial"_s);
    txtFinal = Nomeado(new QLineEdit, u"txtFinal"_s);
    cmdLocalizar = Nomeado(new QPushButton(u"&Exibir >>"_s), u"cmdLocalizar"_s);
    txtNumeroNota = Nomeado(new QLineEdit, u"txtNumeroNota"_s);
    txtNumeroNota->setMaxLength(10);
    cmdExibirNumero = Nomeado(new QPushButton(u"Exibir >>"_s), u"cmdExibirNumero"_s);
    txtFornClie = Nomeado(new QLineEdit, u"txtFornClie"_s);
    cmdExibirFornClie = Nomeado(new QPushButton(u"Exibir >>"_s), u"cmdExibirFornClie"_s);
    txtCFOP = Nomeado(new QLineEdit, u"txtCFOP"_s);
    txtCFOP->setMaxLength(10);
    cmdExibirCFOP = Nomeado(new QPushButton(u"Exibir >>"_s), u"cmdExibirCFOP"_s);
    txtNumeroNota->setToolTip(u"Número da nota"_s);
    txtFornClie->setToolTip(u"Digite o nome do Forn/Clie"_s);
    txtCFOP->setToolTip(u"Número do CFOP:"_s);
    optEntrada = Nomeado(new QRadioButton(u"Entrada"_s), u"optEntrada"_s);
    optSaida = Nomeado(new QRadioButton(u"Saída"_s), u"optSaida"_s);
    optContabil = Nomeado(new QRadioButton(u"Contábil"_s), u"optContabil"_s);
    auto* tipos = new QButtonGroup(this);
    for (QRadioButton* o : {optEntrada, optSaida, optContabil})
        tipos->addButton(o);
    lblPeloEstado = Rotulo(u"lblPeloEstado"_s, u"Somente da UF:"_s);
    cboEstado = Nomeado(new QComboBox, u"cboEstado"_s);
    cboEstado->setEditable(true);
    cmdExibirEstado = Nomeado(new QPushButton(u"Exibir >>"_s), u"cmdExibirEstado"_s);
    cmdAlterar = Nomeado(new QPushButton(u"&Alterar"_s), u"cmdAlterar"_s);
    cmdAlterar->setToolTip(u"Alterar lançamento"_s);
    cmdExcluir = Nomeado(new QPushButton(u"&Excluir"_s), u"cmdExcluir"_s);
    cmdExcluir->setToolTip(u"Excluir lançamento"_s);
    cmdNova = Nomeado(new QPushButton(u"&Mais opções..."_s), u"cmdNova"_s);
    cmdNova->setToolTip(u"Nova pesquisa"_s);
    lvwLista = CriaListaLancamentos(this);
    // Enter deletes in the presumed-profit books, as their hint says; Tervano changes.
    Teclas(lvwLista).tecla(Qt::Key_Delete, [this] { cmdExcluir->click(); }).enter([this] {
        // click() does nothing while the button or its strip is disabled, as after the last row is
        // deleted. cmdAlterar_Click is called directly and checks the selection itself.
        if (presumido_)
            cmdExcluir->click();
        else
            cmdAlterar_Click();
    });
    cmdPlanoContas = Nomeado(new QPushButton(u"Plano de Contas"_s), u"cmdPlanoContas"_s);
    cmdFechar = Nomeado(new QPushButton(u"&Fechar"_s), u"cmdFechar"_s);
    for (auto [data, nome] :
         {std::pair{txtInicial, u"Data Inicial"_s}, std::pair{txtFinal, u"Data Final"_s}}) {
        data->setMaxLength(10);
        Teclas(data).filtro(MascaraDataKeyPress).data(nome);
    }

    auto* g = new QGridLayout(picFaixa);
    g->addWidget(new QLabel(u"Data inicial"_s), 0, 0);
    g->addWidget(new QLabel(u"Data final"_s), 0, 1);
    g->addWidget(txtInicial, 1, 0);
    g->addWidget(txtFinal, 1, 1);
    g->addWidget(cmdLocalizar, 1, 2);
    // Each search: its heading, then the box under its own label, then its button.
    const auto busca = [g](const QString& titulo, const QString& rotulo, QLineEdit* caixa,
                           QPushButton* botao, int linha, int coluna) {
        // Each call takes two rows and two columns, the heading above and the box with its button
        // below: the CFOP search, placed at (2, 0), fills rows 2 and 3 of columns 0 and 1. A new
        // search must keep clear of these cells.
        g->addWidget(new QLabel(titulo), linha, coluna);
        auto* campo = new QVBoxLayout;
        campo->setSpacing(0);
        campo->addWidget(new QLabel(rotulo));
        campo->addWidget(caixa);
        g->addLayout(campo, linha + 1, coluna);
        // Aligned to the bottom so that the button stands beside the box and not beside the label
        // over it.
        g->addWidget(botao, linha + 1, coluna + 1, Qt::AlignBottom);
    };
    busca(u"Busca pelo número da nota:"_s, u"Número da nota"_s, txtNumeroNota, cmdExibirNumero, 0,
          3);
    busca(u"Busca pelo Fornecedor/Cliente:"_s, u"Digite o nome do Forn/Clie"_s, txtFornClie,
          cmdExibirFornClie, 0, 5);
    busca(u"Busca pelo CFOP:"_s, u"Número do CFOP:"_s, txtCFOP, cmdExibirCFOP, 2, 0);
    g->addWidget(new QLabel(u"Busca pelo tipo de lançamento:"_s), 2, 2);
    auto* t = new QHBoxLayout;
    for (QRadioButton* o : {optEntrada, optSaida, optContabil})
        t->addWidget(o);
    g->addLayout(t, 3, 2, 1, 2);
    g->addWidget(lblPeloEstado, 2, 4, 1, 2);
    g->addWidget(cboEstado, 3, 4, 1, 2);
    g->addWidget(cmdExibirEstado, 3, 6);
    auto* c = new QHBoxLayout(picControles);
    c->addWidget(cmdAlterar);
    c->addWidget(cmdExcluir);
    c->addWidget(cmdNova);
    c->addStretch();
    // The window starts on the search strip. From here on mostraLista and cmdNova swap the two
    // strips, changing the enabled state along with the visibility, because aoAtivar reads the
    // former.
    picControles->hide();
    picControles->setEnabled(false);

    auto* v = new QVBoxLayout(this);
    v->addWidget(Rotulo(u"lblTitulo"_s, presumido_
                                            ? u"Exclusão de lançamentos contábeis"_s
                                            : u"Alteração ou exclusão de lançamentos contábeis"_s));
    v->addWidget(Rotulo(u"lblSubTitulo"_s, u"Através da seleção de lançamentos por faixa de "
                                           "datas, localize o lançamento desejado."_s));
    v->addWidget(Rotulo(u"lblSubTitulo1"_s,
                        presumido_ ? u"Duplo-clique ou ENTER para excluir um lançamento."_s
                                   : u"Duplo-clique ou ENTER para alterar um lançamento. DELETE "
                                     "para excluir o lançamento."_s));
    v->addWidget(picFaixa);
    v->addWidget(picControles);
    v->addWidget(lvwLista);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdPlanoContas);
    b->addStretch();
    b->addWidget(cmdFechar);
    v->addLayout(b);
    // The layout gives the hidden key label this window as its parent, so it is deleted with the
    // window; being hidden, it takes no room.
    v->addWidget(lblCodigo);

    // Fires on typing and on setText alike. While either text is not a date the states already
    // listed stay.
    connect(txtFinal, &QLineEdit::textChanged, this, [this] {
        const QDate inicio = LeData(txtInicial->text());
        const QDate fim = LeData(txtFinal->text());
        if (inicio.isValid() && fim.isValid())
            PopulaEstados(inicio, fim);
    });
    connect(cmdLocalizar, &QPushButton::clicked, this, [this] { cmdLocalizar_Click(); });
    connect(cmdExibirEstado, &QPushButton::clicked, this, [this] { cmdExibirEstado_Click(); });
    connect(cmdExibirNumero, &QPushButton::clicked, this, [this] {
        if (txtNumeroNota->text().trimmed().isEmpty())
            return void(Mensagem(u"Informe o número de uma nota"_s));
        // The number and person searches leave the dates unset and ask for no period; the CFOP,
        // type and state searches require one.
        FiltrosBusca f;
        f.documento = txtNumeroNota->text();
        buscaFiltrada(u"Não existe notas com o número informado"_s, f);
    });
    connect(cmdExibirFornClie, &QPushButton::clicked, this, [this] {
        if (txtFornClie->text().isEmpty())
            return void(Mensagem(u"Informe o nome do Cliente ou Fornecedor!"_s));
        // Counted untrimmed: "ab" is refused, "abc" goes through.
        if (txtFornClie->text().size() < 3)
            return void(Mensagem(u"O campo deve ter no mínimo três dígitos!"_s));
        FiltrosBusca f;
        f.pessoa = txtFornClie->text();
        buscaFiltrada(presumido_ ? u"Não existe lançamentos do Cliente/Fornecedor informado"_s
                                 : u"Não existe notas com o número informado"_s,
                      f);
    });
    connect(cmdExibirCFOP, &QPushButton::clicked, this, [this] {
        if (txtCFOP->text().trimmed().isEmpty())
            return void(Mensagem(u"Informe o CFOP"_s));
        FiltrosBusca f;
        // On success f holds the period; on failure the user has already been told, so nothing
        // more is said here.
        if (!periodoDaBusca(f))
            return;
        f.cfop = txtCFOP->text();
        buscaFiltrada(u"Não existe notas com o CFOP informado"_s, f);
    });
    const QList<std::pair<QRadioButton*, FiltrosBusca::Tipo>> opcoes = {
        {optContabil, FiltrosBusca::Tipo::Contabil},
        {optEntrada, FiltrosBusca::Tipo::Entrada},
        {optSaida, FiltrosBusca::Tipo::Saida}};
    // Choosing a type runs its search at once. clicked also fires for the option already chosen,
    // so the same type can be searched again over another period, and unlike toggled it stays
    // silent when code sets the state.
    for (auto [opcao, tipo] : opcoes)
        connect(opcao, &QRadioButton::clicked, this, [this, opcao, tipo] {
            FiltrosBusca f;
            if (!periodoDaBusca(f, opcao))
                return;
            f.tipo = tipo;
            buscaFiltrada(opcao == optContabil || presumido_
                              ? u"Não existe notas com o CFOP informado"_s
                              : u"Não existe notas nestas condições informadas"_s,
                          f);
        });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { cmdAlterar_Click(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] {
        // When the call returns true and no row is current any more, neither button has anything
        // to act on; mostraLista enables them again with the next result.
        if (ExcluiLancamentoDaLista(lvwLista) && !lvwLista->currentItem()) {
            cmdAlterar->setEnabled(false);
            cmdExcluir->setEnabled(false);
        }
    });
    connect(cmdNova, &QPushButton::clicked, this, [this] {
        // Only the strips are swapped: the rows on show stay until a later search fills the list
        // anew.
        picFaixa->show();
        picFaixa->setEnabled(true);
        picControles->hide();
        picControles->setEnabled(false);
        txtInicial->setFocus();
    });
    connect(lvwLista, &QTreeWidget::itemDoubleClicked, this, [this] { cmdAlterar_Click(); });
    connect(cmdPlanoContas, &QPushButton::clicked, this, [this] {
        // This window closes whether or not the chart can then be created; with no window
        // returned, nothing is shown.
        close();
        if (QWidget* plano = CriaJanelaDisponivel(u"frmPlano"_s))
            MostraJanela(plano, false);
    });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
}

void frmAltLancamentos::aoCarregar()
{
    const QDate hoje = QDate::currentDate();
    // The initial date must go in first: setting the final one fires its textChanged handler,
    // which fills the state box only when both dates can be read.
    txtInicial->setText(TextoData(hoje.addDays(-60)));
    txtFinal->setText(TextoData(hoje));
    // The window opens with the last 60 days already searched. If they give no rows, the message
    // comes up at once and the search strip stays.
    cmdLocalizar_Click();
}

void frmAltLancamentos::aoAtivar()
{
    // With a result on show the strip is disabled, and coming back to the window leaves the focus
    // where it was.
    if (picFaixa->isEnabled())
        txtInicial->setFocus();
    // Each activation brings the window back to its least size unless maximised or minimised.
    QWidget* quadro = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    // Inside the main window's area the frame to size is the subwindow, not this widget.
    // expandedTo takes the larger value of each dimension, so a window only ever grows here: at 96
    // dots per inch the least size is 674 by 452 pixels, and a window of 600 by 500 becomes 674 by
    // 500.
    if (!(quadro->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        quadro->resize(quadro->size().expandedTo(
            QSize(TwipsEmPixels(10110, this), TwipsEmPixels(6780, this))));
}

void frmAltLancamentos::PopulaEstados(const QDate& inicio, const QDate& fim)
{
    // Emptied before the read, so that a database error leaves no states of another period behind.
    cboEstado->clear();
    try {
        const EstadosPeriodo e = EstadosDoPeriodo(ConexaoBanco, CodEmpresaAtual, inicio, fim);
        // With 500 entries the search is offered; with 501 the button is hidden, the box disabled
        // and the label gains the suffix that says why.
        const bool cabe = e.lancamentos <= LimiteEstados;
        cmdExibirEstado->setVisible(cabe);
        cboEstado->setEnabled(cabe);
        lblPeloEstado->setText(u"Somente da UF:"_s + (cabe ? QString() : SufixoEstados));
        if (!cabe)
            return;
        cboEstado->addItems(e.estados);
        // The blank item goes in last, so its index is the count minus one: with three states it
        // is item 3.
        cboEstado->addItem(QString());
        // A new list starts without a state chosen: the state search then takes every entry.
        cboEstado->setCurrentIndex(cboEstado->count() - 1);
    } catch (const ErroBanco& erro) {
        AvisaFalha(u"Não foi possível ler os estados."_s, erro.descricao());
    }
}

// Reads both boxes into the parameters, which are written even when the result is false, and puts
// the focus on the box at fault. Only validity is tested here; cmdLocalizar_Click compares the two
// dates itself.
bool frmAltLancamentos::periodo(QDate& inicio, QDate& fim)
{
    inicio = LeData(txtInicial->text());
    fim = LeData(txtFinal->text());
    if (!inicio.isValid()) {
        Mensagem(u"A data inicial informada não é uma data válida."_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao);
        txtInicial->setFocus();
        return false;
    }
    if (!fim.isValid()) {
        Mensagem(u"A data final informada não é uma data válida."_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao);
        txtFinal->setFocus();
        return false;
    }
    return true;
}

bool frmAltLancamentos::periodoDaBusca(FiltrosBusca& f, QRadioButton* opcao)
{
    // An empty box gets one general message; only filled boxes go on to periodo, which names the
    // wrong date. The user thus sees a single message for each attempt.
    const bool preenchido = !txtInicial->text().isEmpty() && !txtFinal->text().isEmpty();
    if (!preenchido)
        Mensagem(SemPeriodo);
    if (preenchido && periodo(f.inicio, f.fim))
        return true;
    if (opcao) {
        opcao->setAutoExclusive(false);
        opcao->setChecked(false);
        opcao->setAutoExclusive(true);
    }
    return false;
}

void frmAltLancamentos::mostraLista(const QList<LinhaLancamento>& linhas, bool limpaCaixas)
{
    PreencheListaLancamentos(lvwLista, linhas);
    picFaixa->hide();
    picFaixa->setEnabled(false);
    picControles->show();
    picControles->setEnabled(true);
    // A deletion that emptied the list may have disabled both.
    cmdAlterar->setEnabled(true);
    cmdExcluir->setEnabled(true);
    // The period search keeps its boxes and the focus; the other searches empty the boxes.
    if (limpaCaixas) {
        // Empty period boxes carry a meaning afterwards: localizaAposSalvar then returns false,
        // and AtualizaLista repeats ultimaBusca_ instead of reading the boxes.
        txtInicial->clear();
        txtFinal->clear();
        txtNumeroNota->clear();
        lvwLista->setFocus();
    }
}

void frmAltLancamentos::cmdLocalizar_Click()
{
    QDate inicio, fim;
    if (!periodo(inicio, fim))
        return;
    // Equal dates pass, so a single day is a valid period.
    if (inicio > fim) {
        Mensagem(u"A data final não pode ser inferior à data inicial."_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao);
        txtFinal->setFocus();
        return;
    }
    try {
        // Tested before the entries are read, so on a refusal the list keeps its rows.
        // cmdAlterar_Click makes its own check on the single entry chosen.
        if (PeriodoComEncerramento(ConexaoBanco, CodEmpresaAtual, inicio, fim)) {
            Mensagem(u"Você não pode alterar ou excluir registros de períodos encerrados."_s,
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao);
            return;
        }
        FiltrosBusca f;
        f.inicio = inicio;
        f.fim = fim;
        f.semConta = presumido_;
        const QList<LinhaLancamento> linhas =
            BuscaLancamentos(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), f);
        if (linhas.isEmpty()) {
            Mensagem(u"Não foram localizados lançamentos no período de: "_s + txtInicial->text() +
                         u" - "_s + txtFinal->text(),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao);
            return;
        }
        // Recorded only once rows were found: an empty or failed search leaves the earlier one as
        // the search to repeat.
        ultimaBusca_ = Busca{f, {}};
        // The boxes stay filled, which lets localizaDeNovo run this same search after a save.
        mostraLista(linhas, false);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"A busca de lançamentos falhou."_s, e.descricao());
    }
}

void frmAltLancamentos::cmdExibirEstado_Click()
{
    FiltrosBusca f;
    if (!periodoDaBusca(f))
        return;
    f.semConta = presumido_;
    // The box is editable, so a state typed in counts like one picked from the list.
    const QString uf = cboEstado->currentText();
    try {
        // This first read leaves the state out, which tells two cases apart: a period without
        // entries gives a message and stops, while a state without entries in a period that has
        // some shows an empty list.
        QList<LinhaLancamento> linhas =
            BuscaLancamentos(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), f);
        if (linhas.isEmpty()) {
            Mensagem(u"Não existe notas no período informado"_s);
            return;
        }
        // Without a state the first result stands and no second read is made.
        if (!uf.isEmpty())
            linhas = BuscaPorEstado(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), f, uf);
        // The state is kept beside the filters, because AtualizaLista needs both to repeat this
        // search.
        ultimaBusca_ = Busca{f, uf};
        mostraLista(linhas, true);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"A busca de lançamentos falhou."_s, e.descricao());
    }
}

// The common end of the number, person, CFOP and type searches: the caller brings the finished
// filters and the message for an empty result.
void frmAltLancamentos::buscaFiltrada(const QString& mensagemVazia, FiltrosBusca f)
{
    try {
        const QList<LinhaLancamento> linhas =
            BuscaLancamentos(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), f);
        if (linhas.isEmpty()) {
            Mensagem(mensagemVazia);
            return;
        }
        ultimaBusca_ = Busca{f, {}};
        mostraLista(linhas, true);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"A busca de lançamentos falhou."_s, e.descricao());
    }
}

// Reads the list again after an entry went through the general window. Unlike a search it leaves
// the strips, the boxes and ultimaBusca_ alone, and an empty result empties the list without a
// message.
void frmAltLancamentos::AtualizaLista()
{
    Busca b;
    const QDate inicio = LeData(txtInicial->text());
    const QDate fim = LeData(txtFinal->text());
    if (inicio.isValid() && fim.isValid()) {
        FiltrosBusca& f = b.filtros;
        f.inicio = inicio;
        f.fim = fim;
        f.porLancamento = true;
        f.semConta = true;
        // The boxes and the chosen type are joined in one filter here, whereas each search button
        // uses only its own criterion.
        f.documento = txtNumeroNota->text();
        f.pessoa = txtFornClie->text();
        f.cfop = txtCFOP->text();
        if (optEntrada->isChecked())
            f.tipo = FiltrosBusca::Tipo::Entrada;
        else if (optSaida->isChecked())
            f.tipo = FiltrosBusca::Tipo::Saida;
        else if (optContabil->isChecked())
            f.tipo = FiltrosBusca::Tipo::Contabil;
    } else if (ultimaBusca_) {
        // The searches other than the period's empty the boxes: that search runs again.
        b = *ultimaBusca_;
    } else {
        // With neither a full period nor an earlier search there is nothing to repeat, and the
        // rows stay.
        return;
    }
    try {
        // b.uf is empty unless a state search made with a state is being repeated.
        PreencheListaLancamentos(lvwLista, BuscaPorEstado(ConexaoBanco, CodEmpresaAtual,
                                                          RegimeLancamentos(), b.filtros, b.uf));
    } catch (const ErroBanco& e) {
        AvisaFalha(u"A busca de lançamentos falhou."_s, e.descricao());
    }
}

void frmAltLancamentos::cmdAlterar_Click()
{
    QTreeWidgetItem* item = lvwLista->currentItem();
    // Enter and a double click also lead here, so the selection is checked in this method and not
    // left to the button's state.
    if (!item || !item->isSelected())
        return;
    const qint64 codigo = CodigoSelecionadoNaLista(lvwLista);
    // Set before a dialog opens: chaveEscolhida hands this key out, and localizaDeNovo uses it to
    // find the row again after a save.
    lblCodigo->setText(item->data(0, Qt::UserRole).toString());
    bool temNota = true;
    try {
        // When the fiscal year does not allow the change, the method ends here with no dialog
        // opened.
        if (!AvisaExercicio(VerificaExercicioLancamento(ConexaoBanco, CodEmpresaAtual, codigo)))
            return;
        // Counts the company's notes tied to this entry. Only the presumed-profit branches below
        // use the answer.
        temNota = ValorSQL(ConexaoBanco,
                           u"SELECT COUNT(*) FROM CLFNotasFiscais WHERE CodNotaSS_LP = ? AND "
                           "CodEmpresa = ?"_s,
                           {codigo, CodEmpresaAtual})
                      .toInt() > 0;
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler o lançamento."_s, e.descricao());
        return;
    }
    if (!presumido_) {
        // exec() returns when the dialog closes, so it can live on the stack and is destroyed at
        // the end of the block.
        frmAltLancamentos1 dialogo(this, this);
        dialogo.exec();
    } else if (temNota) {
        MostraJanela(new frmAltLancamentos1(this, this), false);
    } else {
        alteraNoGeral(codigo);
    }
}

void frmAltLancamentos::alteraNoGeral(qint64 codigo)
{
    LancamentoASubstituir l;
    try {
        // The values are copied into l inside this block, so the Recordset is already destroyed
        // when the general window opens.
        Recordset rs;
        AbreLancamentoComContas(rs, ConexaoBanco, CodEmpresaAtual, codigo);
        // The list can be older than the database: the entry may have been deleted since the
        // search.
        if (rs.eof()) {
            Mensagem(u"O lançamento não existe mais."_s);
            return;
        }
        const QString tipo = rs.text(u"Tipo"_s);
        const QDate entrada = rs.field(u"dateEntrada"_s).toDate();
        const QDate saida = rs.field(u"dateSaida"_s).toDate();
        QDate entradaSaida = DataEntradaSaidaPeloTipo(tipo, entrada, saida);
        // For an empty type, CLIE and FORN the date found above stands. Another type takes the
        // exit date, or the entry date when there is no valid exit: with an entry on the 5th and
        // no exit, the result is the 5th.
        if (!tipo.isEmpty() && tipo != u"CLIE"_s && tipo != u"FORN"_s)
            entradaSaida = saida.isValid() ? saida : entrada;
        l.codigo = codigo;
        l.data = TextoData(rs.field(u"lancamento"_s).toDate());
        l.dataEntradaSaida = TextoData(entradaSaida);
        l.historico = rs.text(u"historico"_s);
        l.cfop = rs.text(u"cfop"_s);
        l.valor = ValorDaLista(rs.field(u"valor"_s).toDouble());
        l.contaDebito = ClassificacaoLida(rs, u"d"_s);
        l.codContaDebito = rs.text(u"codcdebito"_s);
        l.contaCredito = ClassificacaoLida(rs, u"c"_s);
        l.codContaCredito = rs.text(u"codccredito"_s);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler o lançamento."_s, e.descricao());
        return;
    }
    MostraJanela(PreparaSubstituicao(l, this), true);
    // Without this the rows would still show the entry as it was before the general window opened.
    AtualizaLista();
}

// What runs again after a save is the period search, whichever search filled the list; this is why
// localizaAposSalvar asks for both period boxes.
void frmAltLancamentos::localiza()
{
    cmdLocalizar_Click();
}

// The presumed-profit list keeps its rows after the dialog's save.
bool frmAltLancamentos::reescreveAposSalvar() const
{
    return !presumido_;
}

// After a search other than the general one the period boxes are empty: the list keeps its
// rows. The presumed-profit list is not searched again after the dialog's save.
bool frmAltLancamentos::localizaAposSalvar() const
{
    // Only tests that the boxes are filled; a text that is not a date is reported by the search
    // itself.
    return !presumido_ && !txtInicial->text().isEmpty() && !txtFinal->text().isEmpty();
}
