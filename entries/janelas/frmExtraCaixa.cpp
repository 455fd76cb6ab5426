/*
 * Builds the window that posts an entry with two accounts and, if named, a customer or supplier,
 * adding a note when there is enough for one. The text of the person boxes drives the window: it
 * sets the kind in lblCLFN, the date caption and the buttons, and pessoaMudou slides in or hides
 * the payment frame. The person's code is kept apart in pessoa_, valid while pessoaEscolhida_ is
 * true, and the account codes in hidden labels. Saving goes through checks, record, instalments
 * and writing, then resets for the next entry. modeloDaJanela and aplicaModelo carry templates and
 * must agree on the person's side.
 */
#include "frmExtraCaixa.h"

#include "ApoioJanelas.h"
#include "CaixaPessoa.h"
#include "PainelModelos.h"
#include "SetaDesenhada.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/LarguraCaixa.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/VerificacoesLancamento.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The pale yellow that aoAtivar lays on the dates, history, value, establishment and the two
// accounts.
const QString Exigido = u"background-color: #FFFFB0;"_s;

// The arrow's starting place and the payment frame's place when put back.
constexpr int InicioSeta = 464;
// passoSeta keeps the frame's left edge 50 pixels after the arrow's, so an arrow at 462 puts the
// frame at 512. devolveSeta puts them back 40 apart, at 464 and 504.
constexpr int FrameDevolvido = 504;
constexpr int FrameAposSeta = 50;

// The explicit hide keeps a line out of sight when the window around it is shown, since Qt shows
// along with a parent only the children that were not hidden on purpose. The lines have no parent
// here; the constructor's layouts take them in.
QFrame* LinhaGuia(const QString& nome, QFrame::Shape forma)
{
    auto* linha = Nomeado(new QFrame, nome);
    linha->setFrameShape(forma);
    linha->setFrameShadow(QFrame::Sunken);
    linha->hide();
    return linha;
}

} // namespace

frmExtraCaixa::frmExtraCaixa(QWidget* parent)
    : FormularioLancamento(u"frmExtraCaixa"_s, u"Lan"_s, parent)
{
    // lp changes more than the title: it also decides the object names of the customer's box and
    // search button, whether there is a fourth guide line, and whether the save button's caption
    // follows the person boxes.
    const bool lp = LivrosPresumido();
    setWindowTitle(lp ? u"Varnel - Lançamentos"_s : u"Varnel - Lançamentos extra caixa"_s);
    cmdConcluirFiscal->setText(u"Concluir a parte fiscal"_s);
    cmdConcluirFiscal->setToolTip(u"Clique aqui caso queira terminar esse lançamento no fiscal"_s);
    lblDtaEntradaSaida->setText(u"Data de Entrada/Saída"_s);
    txtContaD = Nomeado(new QLineEdit, u"txtContaD"_s);
    imgMaisD = Nomeado(new QPushButton(u"..."_s), u"imgMaisD"_s);
    lblCodContaD = Rotulo(u"lblCodContaD"_s, u"lblCodContaD"_s);
    txtContaC = Nomeado(new QLineEdit, u"txtContaC"_s);
    imgMaisC = Nomeado(new QPushButton(u"..."_s), u"imgMaisC"_s);
    lblCodContaC = Rotulo(u"lblCodContaC"_s, u"lblCodContaC"_s);
    for (QLineEdit* conta : {txtContaD, txtContaC}) {
        conta->setMaxLength(10);
        FiltroContaNaCaixa(conta);
    }
    // Each person box opens the lookup of its own people (its search button's) from its drop-down
    // button and keys.
    cboFornecedor =
        Nomeado(new CaixaPessoa([this] { buscaPessoa(u"FORN"_s); }), u"cboFornecedor"_s);
    // Whichever object name it gets, this box is the customer's: caixaPessoa returns it for CLIE
    // and cmdAdicionar_Click reads the customer from it.
    cboCliente = Nomeado(new CaixaPessoa([this] { buscaPessoa(u"CLIE"_s); }),
                         lp ? u"cboCliente"_s : u"cboFornecedorFORN"_s);
    for (QComboBox* c : {cboFornecedor, cboCliente})
        LarguraDaJanela(c);
    cmdBuscaCodigo = Nomeado(new QPushButton(u"Buscar"_s), u"cmdBuscaCodigo"_s);
    cmdBuscaCodClie =
        Nomeado(new QPushButton(u"Buscar"_s), lp ? u"cmdBuscaCodClie"_s : u"cmdBuscaForn"_s);
    cmdAdicionaClienteFornecedor =
        Nomeado(new QPushButton(u"Incluir Forn."_s), u"cmdAdicionaClienteFornecedor"_s);
    cmdAdicionaCliente = Nomeado(new QPushButton(u"Incluir Clie."_s), u"cmdAdicionaCliente"_s);
    cmdAdicionar = Nomeado(new QPushButton(u"&Registrar"_s), u"cmdAdicionar"_s);
    cmdPlanoContas = Nomeado(new QPushButton(u"Plano de Contas"_s), u"cmdPlanoContas"_s);
    cmdIncluirHistorico = Nomeado(new QPushButton(u"Incluir Hist."_s), u"cmdIncluirHistorico"_s);
    // These hidden labels store codes. Each starts with its own name as text, which stands for "no
    // code yet": converted to a number it gives 0, and mostraContas tests for it by name.
    lblCodAntigo = Rotulo(u"lblCodAntigo"_s, u"lblCodAntigo"_s);
    lblCodLan = Rotulo(u"lblCodLan"_s, u"lblCodLan"_s);
    lblCodLF = Rotulo(u"lblCodLF"_s, u"lblCodLF"_s);
    for (QLabel* l : {lblCodContaD, lblCodContaC, lblCodAntigo, lblCodLan, lblCodLF})
        l->hide();

    // The strip in which arrow and payment frame move by their left edges.
    auto* faixaSeta = new QWidget;
    imgSeta = Nomeado(new SetaDesenhada(faixaSeta), u"imgSeta"_s);
    // No layout manages the strip, because one would undo the moves of arrow and frame. So the
    // frame is sized by hand, and the strip's height and least width are worked out from it: a
    // frame 200 wide asks for 504 + 200 = 704. An arrow 32 high beside a frame 60 high sits at (60
    // - 32) / 2 = 14.
    fraParcelamento->setParent(faixaSeta);
    fraParcelamento->resize(fraParcelamento->sizeHint());
    const int altura = std::max(fraParcelamento->height(), imgSeta->height());
    imgSeta->move(InicioSeta, (altura - imgSeta->height()) / 2);
    fraParcelamento->move(FrameDevolvido, 0);
    imgSeta->hide();
    fraParcelamento->hide();
    faixaSeta->setFixedHeight(altura);
    faixaSeta->setMinimumWidth(FrameDevolvido + fraParcelamento->width());
    linhaParcelamento_ = faixaSeta;
    // Idle until pessoaMudou starts it; each tick then runs one step of passoSeta.
    Timer3 = new QTimer(this);
    Timer3->setInterval(1);

    // The progress bar framed by its guide lines.
    lne = {LinhaGuia(u"lne1"_s, QFrame::HLine), LinhaGuia(u"lne2"_s, QFrame::HLine),
           LinhaGuia(u"lne3"_s, QFrame::VLine)};
    // The lines are used by position below: 0 above the bar, 1 under it, 2 on its left and 3 on
    // its right. Number 3 exists only without lp, so each use of lne[3] needs this same test.
    if (!lp)
        lne.append(LinhaGuia(u"lne4"_s, QFrame::VLine));
    auto* faixaProgresso = new QWidget;
    auto* progresso = new QVBoxLayout(faixaProgresso);
    progresso->setContentsMargins(0, 0, 0, 0);
    progresso->setSpacing(0);
    progresso->addWidget(lne[0]);
    auto* barra = new QHBoxLayout;
    barra->addWidget(lne[2]);
    barra->addWidget(prbProgresso);
    if (!lp)
        barra->addWidget(lne[3]);
    progresso->addLayout(barra);
    progresso->addWidget(lne[1]);
    linhaProgresso_ = faixaProgresso;
    for (QFrame* linha : lne)
        linhasGuia_.append(linha);

    Grade g;
    g.linha(u"Data Real do Lançamento"_s, txtData);
    g.linha(lblDtaEntradaSaida, txtDtaEntradaSaida);
    g.linha(u"Histórico"_s, cboHistorico, cmdIncluirHistorico);
    g.linha(u"Debitar"_s, txtContaD, imgMaisD);
    g.linha(u"Creditar"_s, txtContaC, imgMaisC);
    g.linha(u"Valor Total"_s, txtValor);
    g.linha(u"Situação da Nota"_s, cboSituacaoNota);
    linhasDocumento(g);
    linhaChaveAcesso(g);
    g.pessoa(new QLabel(u"Cliente"_s), cboCliente, cmdBuscaCodClie, cmdAdicionaCliente);
    g.linha(QString(), new QLabel(u"OU"_s));
    g.pessoa(new QLabel(u"Fornecedor"_s), cboFornecedor, cmdBuscaCodigo,
             cmdAdicionaClienteFornecedor);
    g.linha(u"Estabelecimento"_s, cboEstabelecimento);
    // Below the list, beside "Fechar", a second way to the templates' panel.
    cmdAbreListaParamInferior =
        Nomeado(new QPushButton(u"Código Reduzido >>"_s), u"cmdAbreListaParamInferior"_s);
    connect(cmdAbreListaParamInferior, &QPushButton::clicked, this, [this] { abrePainel(true); });
    montaJanela(g, cmdAdicionar, u"Lançamentos efetuados no período"_s, nullptr, cmdPlanoContas,
                cmdAbreListaParamInferior,
                {lblCLFN, lblCodContaD, lblCodContaC, lblCodAntigo, lblCodLan, lblCodLF});

    connect(cmdAdicionar, &QPushButton::clicked, this, [this] { cmdAdicionar_Click(); });
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, [this] { buscaPessoa(u"FORN"_s); });
    connect(cmdBuscaCodClie, &QPushButton::clicked, this, [this] { buscaPessoa(u"CLIE"_s); });
    connect(cmdAdicionaClienteFornecedor, &QPushButton::clicked, this,
            [this] { adicionaPessoa(u"FORN"_s); });
    connect(cmdAdicionaCliente, &QPushButton::clicked, this, [this] { adicionaPessoa(u"CLIE"_s); });
    connect(imgMaisD, &QPushButton::clicked, this, [this] { escolheConta(true); });
    // An account typed or chosen in its picker; typing in a box drops the account chosen there.
    DeclaraCaixaConta(txtContaD, lblCodContaD, u"frmPlanoD"_s, [this] { escolheConta(true); });
    DeclaraCaixaConta(txtContaC, lblCodContaC, u"frmPlanoC"_s, [this] { escolheConta(false); });
    // The picker buttons take no focus, so Tab passes them by and a click on one leaves the focus
    // where it was.
    for (QPushButton* imagem : {imgMaisD, imgMaisC})
        imagem->setFocusPolicy(Qt::NoFocus);
    // Enter in the history goes on to the account to debit, not to "Incluir Hist.".
    aposHistorico_ = txtContaD;
    // "À prazo" marks the save button: the instalments come before the entry is written.
    connect(optAPrazo, &QRadioButton::toggled, this, [this](bool prazo) {
        cmdAdicionar->setStyleSheet(prazo ? u"background-color: #80FF80;"_s : QString());
    });
    connect(cmdIncluirHistorico, &QPushButton::clicked, this, [] {
        if (QWidget* historicos = CriaJanelaDisponivel(u"frmHistorico"_s))
            MostraJanela(historicos, true);
    });
    connect(imgMaisC, &QPushButton::clicked, this, [this] { escolheConta(false); });
    // Runs on a change of either box, typed or made by setEditText, so definePessoa, buscaPessoa
    // and aplicaModelo set off the same steps as typing. No signal comes when the text stays the
    // same.
    for (QComboBox* c : {cboFornecedor, cboCliente})
        connect(c, &QComboBox::editTextChanged, this, [this, c, lp](const QString& t) {
            if (lp)
                cmdAdicionar->setText(t.isEmpty() ? u"&REGISTRAR >>"_s : u"&AVANÇAR >>"_s);
            // Text in one box makes its kind the entry's kind and turns off the button that adds a
            // person of the other: a supplier's name writes FORN and disables cmdAdicionaCliente.
            if (!t.isEmpty()) {
                const bool fornecedor = c == cboFornecedor;
                lblCLFN->setText(fornecedor ? u"FORN"_s : u"CLIE"_s);
                lblDtaEntradaSaida->setText(fornecedor ? u"Data de Entrada"_s : u"Data de Saída"_s);
                (fornecedor ? cmdAdicionaCliente : cmdAdicionaClienteFornecedor)->setEnabled(false);
            } else {
                cmdAdicionaCliente->setEnabled(true);
                cmdAdicionaClienteFornecedor->setEnabled(true);
                // Without a person the entry is saved with both dates, as a plain entry: the
                // caption says so, and no person chosen before stays behind the empty boxes.
                if (cboFornecedor->currentText().isEmpty() && cboCliente->currentText().isEmpty()) {
                    lblDtaEntradaSaida->setText(u"Data de Entrada/Saída"_s);
                    pessoaEscolhida_ = false;
                }
            }
            pessoaMudou(t);
        });
    connect(Timer3, &QTimer::timeout, this, [this] { passoSeta(); });
    // A date of another month typed: the list shows that month's entries.
    connect(txtData, &QLineEdit::textChanged, this, [this] {
        // A half-typed date is invalid and changes nothing. With the list on March 2024, another
        // day of that month reads nothing again, while a day in April, or in March 2023, does.
        const QDate dia = LeData(txtData->text());
        if (dia.isValid() &&
            (dia.year() != mesDaLista_.year() || dia.month() != mesDaLista_.month()))
            mostraMes(dia);
    });
    // A complete entry/exit date confirmed with Enter moves on to the history.
    Teclas(txtDtaEntradaSaida).enter([this] {
        // Ten characters count as a finished date; with fewer, or with the history disabled, the
        // focus is not moved here.
        if (txtDtaEntradaSaida->text().size() == 10 && cboHistorico->isEnabled())
            cboHistorico->setFocus(Qt::TabFocusReason);
    });
    // The next entry being typed withdraws the offer of the note just saved, as a new document
    // does: the focus entering any of its boxes past the entry date, where the save leaves it.
    for (QWidget* caixa : std::initializer_list<QWidget*>{
             txtDtaEntradaSaida, cboHistorico, txtContaD, txtContaC, txtValor, cboSituacaoNota,
             txtSerie, txtSubSerie, txtCfop, txtEspecie, txtChaveAcesso, cboCliente, cboFornecedor,
             cboEstabelecimento, txtBuscaParametro})
        Teclas(caixa).aoEntrar([this] {
            if (ofertaEmCurso())
                encerraOferta();
        });
    connect(cmdPlanoContas, &QPushButton::clicked, this, [this] {
        // This window closes before the plan opens, and nothing after the close touches it. A null
        // pointer, when no such window can be made, opens nothing.
        close();
        if (QWidget* plano = CriaJanelaDisponivel(u"frmPlano"_s))
            MostraJanela(plano, false);
    });
    connect(cmdAltLancamentos, &QPushButton::clicked, this, &QWidget::close);
}

void frmExtraCaixa::mostraMes(const QDate& dia)
{
    // The month is kept before the read, so after a failure further typing within that month does
    // not repeat the read and its message; aoAtivar tries again when the user comes back.
    mesDaLista_ = dia;
    try {
        listaDoMes(dia);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"A lista de lançamentos não pôde ser lida."_s, e.descricao());
    }
}

void frmExtraCaixa::aoAtivar()
{
    carregaListas();
    // The list shows what the database holds when the user comes back (an entry deleted or
    // changed meanwhile).
    mostraMes(mesDaLista_);
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtData, txtDtaEntradaSaida, cboHistorico, txtValor,
                                         cboEstabelecimento, txtContaD, txtContaC})
        w->setStyleSheet(Exigido);
}

QComboBox* frmExtraCaixa::caixaPessoa(const QString& tipo) const
{
    return tipo == u"FORN"_s ? cboFornecedor : cboCliente;
}

void frmExtraCaixa::definePessoa(const QString& tipo, const QString& nome, qint64 codigo)
{
    // The code and its flag are set before the name, whose change runs the person boxes' handler.
    // The kind is written again at the end because a box that already held this name sends no
    // signal.
    pessoa_ = codigo;
    pessoaEscolhida_ = true;
    caixaPessoa(tipo)->setEditText(nome);
    lblCLFN->setText(tipo);
}

void frmExtraCaixa::defineConsumidor(qint64 codigo)
{
    // The supplier's box is emptied first because emptying a box turns both add buttons on.
    // Filling the customer's box afterwards turns the supplier's button off again.
    cboFornecedor->setEditText(QString());
    definePessoa(u"CLIE"_s, u"Consumidor"_s, codigo);
    // The first establishment is chosen, or none (-1) when the list is empty.
    cboEstabelecimento->setCurrentIndex(cboEstabelecimento->count() ? 0 : -1);
}

void frmExtraCaixa::buscaPessoa(const QString& tipo)
{
    // Both boxes are emptied before the lookup, so a lookup given up leaves the entry without a
    // person. The flag is cleared by hand as well, since boxes that were already empty send no
    // signal.
    cboFornecedor->setEditText(QString());
    cboCliente->setEditText(QString());
    pessoaEscolhida_ = false;
    try {
        // Counts the active people of this kind in the current company and establishment. With
        // none there is nothing to look up, and the user is taken straight to registering one.
        const int pessoas = ValorSQL(ConexaoBanco,
                                     u"SELECT COUNT(*) FROM CGePessoa WHERE CodEmpresa = ? AND "
                                     "CodEstabelecimento = ? AND TipoRelCom = ? AND "
                                     "Situacao = TRUE"_s,
                                     {CodEmpresaAtual, CodEstabelecimentoAtual, tipo})
                                .toInt();
        if (!pessoas) {
            // No lookup opens: the character typed to open one is not kept for a later one.
            TomaTextoDaBusca();
            Mensagem(tipo == u"FORN"_s
                         ? u"Você não tem nenhum fornecedor cadastrado no sistema, cadastre "
                           "agora um novo fornecedor."_s
                         : u"Você não tem nenhum cliente cadastrado no sistema, cadastre agora "
                           "um novo."_s);
            if (const std::optional<Pessoa> p =
                    cadastroPessoa(u"frmCadPessoaLF"_s, tipo, false, caixaPessoa(tipo)))
                definePessoa(tipo, p->nome, p->codigo);
            return;
        }
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler os cadastros."_s, e.descricao());
        return;
    }
    if (const std::optional<Pessoa> p =
            cadastroPessoa(u"frmCadPessoaExtraCaixa"_s, tipo, true, caixaPessoa(tipo)))
        definePessoa(tipo, p->nome, p->codigo);
    // After a customer's lookup the focus goes to the entry date, whether or not a person was
    // chosen; after a supplier's it is not moved here.
    if (tipo == u"CLIE"_s)
        txtData->setFocus();
}

void frmExtraCaixa::adicionaPessoa(const QString& tipo)
{
    // A registration given up leaves the boxes and the earlier person as they were, unlike
    // buscaPessoa, which empties them first.
    if (const std::optional<Pessoa> p =
            cadastroPessoa(u"frmCadPessoaExtraCaixa"_s, tipo, false, caixaPessoa(tipo)))
        definePessoa(tipo, p->nome, p->codigo);
}

void frmExtraCaixa::escolheConta(bool debito)
{
    // The box shows the account as the user types it and the label keeps its internal code, which
    // is the one saved. A picker closed without a choice changes neither.
    if (const std::optional<ContaEscolhida> c =
            EscolheConta(debito ? u"frmPlanoD"_s : u"frmPlanoC"_s, this,
                         (debito ? txtContaD : txtContaC)->text())) {
        (debito ? txtContaD : txtContaC)->setText(c->conta);
        (debito ? txtContaD : txtContaC)->setToolTip(c->nome);
        (debito ? lblCodContaD : lblCodContaC)->setText(QString::number(c->codigo));
    }
}

QList<QComboBox*> frmExtraCaixa::caixasPessoa() const
{
    return {cboFornecedor, cboCliente};
}

void frmExtraCaixa::cmdAdicionar_Click()
{
    EntradaGeral e;
    e.regime = RegimeLancamentos();
    e.cliente = cboCliente->currentText();
    e.fornecedor = cboFornecedor->currentText();
    // The kind counts only while a name is present: with both boxes empty it is blank, whatever
    // lblCLFN still holds.
    e.tipoPessoa = e.cliente.isEmpty() && e.fornecedor.isEmpty() ? QString() : lblCLFN->text();
    e.documento = txtNoDoc->text();
    e.cfop = txtCfop->text();
    e.estabelecimento = cboEstabelecimento->currentText();
    e.data = txtData->text();
    e.dataEntradaSaida = txtDtaEntradaSaida->text();
    e.historico = cboHistorico->currentText();
    e.situacao = cboSituacaoNota->currentText();
    e.valor = ValorDaCaixa(txtValor);
    e.contaDebito = lblCodContaD->text();
    e.contaCredito = lblCodContaC->text();
    // The label's starting text is not a number, so it gives 0 here.
    e.codigoAntigo = lblCodAntigo->text().toLongLong();
    // The checks run on the texts as typed, before any record is built; a refusal leaves the
    // window as it is for the user to correct.
    if (!conferido([&] { return VerificacoesGeral(ConexaoBanco, CodEmpresaAtual, e); }))
        return;
    const QString tipo = e.tipoPessoa;
    Gravacao g;
    DadosLancamento& l = g.lancamento;
    preencheLancamento(l);
    l.debito = CodigoDoRotulo(e.contaDebito);
    l.credito = CodigoDoRotulo(e.contaCredito);
    l.lancamento = DataLancamentoGeral(e);
    l.fornecedor = (tipo == u"FORN"_s   ? e.fornecedor
                    : tipo == u"CLIE"_s ? e.cliente
                                        : QString())
                       .trimmed();
    const QDate es = LeData(e.dataEntradaSaida);
    // A supplier's entry gets only the entry date and a customer's only the exit date. With no
    // kind both tests pass, and the same day goes into both fields.
    if (tipo != u"CLIE"_s)
        l.dateEntrada = es;
    if (tipo != u"FORN"_s)
        l.dateSaida = es;
    l.tipo = tipo;
    // A name that was typed but not chosen is saved with code 0: the name goes into the entry, but
    // no person is tied to it.
    l.codPessoa = pessoaEscolhida_ && !tipo.isEmpty() ? int(pessoa_) : 0;
    g.contasUsadas = {l.credito, l.debito};
    g.codigoAntigo = e.codigoAntigo;
    // A note needs a document number, a CFOP and a chosen person; without one of them only the
    // entry is saved. The person's side follows the kind: with establishment 3, customer 57 gives
    // 3, 57 and "S" with the date of txtData, while supplier 57 gives 57, 3 and "E" with the entry
    // date.
    if (!e.documento.isEmpty() && !e.cfop.isEmpty() && pessoaEscolhida_ && !tipo.isEmpty()) {
        const bool cliente = tipo == u"CLIE"_s;
        const QString estab = QString::number(CodEstabelecimentoAtual);
        const QString p = QString::number(pessoa_);
        g.nota = DadosNota{cliente ? estab : p,       cliente ? p : estab,           estab,
                           cliente ? u"S"_s : u"E"_s, cliente ? LeData(e.data) : es, es,
                           txtEspecie->text()};
    }
    // A supplier's entry is a purchase ("E"), even when a customer is named too.
    if (!pedeParcelas(g, !e.fornecedor.isEmpty() ? u"E"_s
                         : !e.cliente.isEmpty()  ? u"S"_s
                                                 : QString()))
        return;
    // Nothing has been written up to here, so instalments given up cost nothing. An empty result
    // leaves before the reset, and the user's data stays in the window.
    const std::optional<LancamentoGravado> r = grava(g);
    if (!r)
        return;
    lblCodLan->setText(QString::number(r->codigo));
    // The note of this save only: a save without a note leaves no earlier note to complete.
    lblCodLF->setText(r->cdDoc ? QString::number(r->cdDoc) : u"lblCodLF"_s);
    // Back to its starting text, so the next save reads 0 and is not tied to this entry's old
    // code.
    lblCodAntigo->setText(u"lblCodAntigo"_s);
    try {
        // The list moves to the month of the entry just saved, which may differ from the one
        // shown. Trouble from here on is reported as coming after the save, so the user does not
        // post the entry twice.
        mostraMes(l.lancamento);
        avisaDocumentoRepetido(e.documento);
    } catch (const ErroBanco& erro) {
        AvisaFalha(u"O lançamento foi gravado, mas a lista não pôde ser lida."_s, erro.descricao());
    }
    // The next entry starts as the first one: no kind, the save button's first caption, paid
    // at once (the payment choice is hidden while no person is set).
    pessoaEscolhida_ = false;
    lblCLFN->clear();
    cmdAdicionar->setText(u"&Registrar"_s);
    optAVista->setChecked(true);
    // The next entry is typed from its first box, without a click.
    txtData->setFocus(Qt::TabFocusReason);
}

ModeloLancamento frmExtraCaixa::modeloDaJanela() const
{
    ModeloLancamento m;
    m.historico = cboHistorico->currentText();
    m.debito = lblCodContaD->text();
    m.credito = lblCodContaC->text();
    m.serie = txtSerie->text();
    m.subserie = txtSubSerie->text();
    m.cfop = txtCfop->text();
    m.fornecedor = cboFornecedor->currentText();
    m.cliente = cboCliente->currentText();
    // Mirrors the note built in cmdAdicionar_Click: the establishment issues to a customer and
    // receives from a supplier. Customer 57 at establishment 3 gives codEmitente 3 and
    // codDestinatario 57. Without a kind these fields and es keep their starting values.
    const int pessoa = pessoaEscolhida_ ? int(pessoa_) : 0;
    if (lblCLFN->text() == u"CLIE"_s) {
        m.codEmitente = CodEstabelecimentoAtual;
        m.codDestinatario = pessoa;
        m.es = u"S"_s;
    } else if (lblCLFN->text() == u"FORN"_s) {
        m.codEmitente = pessoa;
        m.codDestinatario = CodEstabelecimentoAtual;
        m.es = u"E"_s;
    }
    return m;
}

// Fills the account boxes from the codes in the labels. A blank, "0" or starting text means no
// account, and the box is left untouched. A database error is passed on to the caller, and
// aplicaModelo reports it.
void frmExtraCaixa::mostraContas()
{
    const auto mostra = [](QLabel* rotulo, QLineEdit* caixa, const QString& marcador) {
        const QString codigo = rotulo->text();
        if (codigo.isEmpty() || codigo == u"0"_s || codigo == marcador)
            return;
        caixa->setText(CodigoContaPlano(ConexaoBanco, CodEmpresaAtual, codigo.toInt()));
    };
    mostra(lblCodContaD, txtContaD, u"lblCodContaD"_s);
    mostra(lblCodContaC, txtContaC, u"lblCodContaC"_s);
}

void frmExtraCaixa::aplicaModelo(const ModeloLancamento& m, bool duploClique)
{
    // The boxes are emptied first because mostraContas does not touch a box whose account the
    // template lacks; the old account would otherwise stay on show.
    if (duploClique) {
        for (QLineEdit* w : {txtContaD, txtContaC})
            w->clear();
        lblCodContaD->clear();
        lblCodContaC->clear();
    }
    cboHistorico->setEditText(m.historico);
    lblCodContaD->setText(m.debito);
    lblCodContaC->setText(m.credito);
    txtSerie->setText(m.serie);
    txtSubSerie->setText(m.subserie);
    txtCfop->setText(m.cfop);
    cboFornecedor->setEditText(m.fornecedor);
    cboCliente->setEditText(m.cliente);
    // Must follow the two setEditText calls, since a change that leaves both boxes empty clears
    // the flag. The code is read from the side where modeloDaJanela puts it: codDestinatario for a
    // customer, otherwise codEmitente. With both names present the customer's is taken.
    pessoaEscolhida_ = !m.fornecedor.isEmpty() || !m.cliente.isEmpty();
    pessoa_ = !m.cliente.isEmpty() ? m.codDestinatario : m.codEmitente;
    try {
        mostraContas();
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler as contas do parâmetro."_s, e.descricao());
    }
}

void frmExtraCaixa::pessoaMudou(const QString& texto)
{
    // Each change to a text that is not empty sends the arrow back to 464 and starts the slide
    // anew, so the frame comes to rest once the typing pauses.
    if (!texto.isEmpty()) {
        lblDtaEntradaSaida->show();
        txtDtaEntradaSaida->show();
        imgSeta->move(InicioSeta, imgSeta->y());
        Timer3->start();
        return;
    }
    // The other box may still hold the entry's person, whose payment choice stays.
    if (!cboFornecedor->currentText().isEmpty() || !cboCliente->currentText().isEmpty())
        return;
    imgSeta->hide();
    fraParcelamento->hide();
    // The date box and the arrow have different parents, so the box's left edge is mapped up to
    // this window and down into the strip. An edge at 120 there places the hidden arrow at 235.
    // Both mappings need this window to be an ancestor of the two widgets.
    const int borda =
        imgSeta->parentWidget()->mapFrom(this, txtDtaEntradaSaida->mapTo(this, QPoint(0, 0))).x();
    imgSeta->move(borda + 115, imgSeta->y());
    Timer3->stop();
}

int frmExtraCaixa::repousoSeta() const
{
    // Where the arrow stops, in pixels from the strip's left edge; only a screen exactly 1600 wide
    // gets 350. It is asked again at each tick, so it follows the screen the window is on.
    return screen()->geometry().width() == 1600 ? 350 : 264;
}

void frmExtraCaixa::passoSeta()
{
    imgSeta->show();
    // Two pixels a tick: from 464 to 264 takes 100 ticks, and to 350 it takes 57. At rest the
    // timer goes on and only sets the same places again, with the frame at 314 or 400, until
    // pessoaMudou or devolveSeta stops it.
    if (imgSeta->x() > repousoSeta())
        imgSeta->move(imgSeta->x() - 2, imgSeta->y());
    fraParcelamento->move(imgSeta->x() + FrameAposSeta, fraParcelamento->y());
    fraParcelamento->show();
}

void frmExtraCaixa::devolveSeta(bool oculta)
{
    // With oculta the pair is hidden and put back under either value of LivrosPresumido. Without
    // it, the pair goes back only when LivrosPresumido is true, and is neither shown nor hidden.
    if (oculta) {
        imgSeta->hide();
        fraParcelamento->hide();
    } else if (!LivrosPresumido()) {
        // Tervano leaves the arrow where it is at the end of the offer.
        return;
    }
    // The timer has to stop along with the move, or the next tick would pull the arrow and the
    // frame away from these places and show them again.
    imgSeta->move(InicioSeta, imgSeta->y());
    fraParcelamento->move(FrameDevolvido, fraParcelamento->y());
    Timer3->stop();
}
