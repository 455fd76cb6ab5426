/*
 * Records money entering or leaving account 5 against one counter-account. Choosing the operation
 * unlocks the boxes and sets "EN" or "SA" in lblMovimento; registering copies the boxes into a
 * structure, has it checked, builds the debit and credit sides, asks for instalments and then
 * saves. Labels serve as state: the operation, the kind of person in lblCLFN and the account code
 * in lblCodConta. The person is pessoa_, valid only while pessoaEscolhida_ is true. Templates come
 * in through aplicaModelo and are made by modeloDaJanela, which must stay mirror images.
 */
#include "frmLancamento.h"

#include "CaixaPessoa.h"

#include "ApoioJanelas.h"
#include "PainelModelos.h"
#include "core/banco/ErroBanco.h"
#include "core/buscas/ListasPequenas.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/LarguraCaixa.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "entries/nucleo/Busca.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/SaldoConta.h"
#include "entries/nucleo/VerificacoesLancamento.h"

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

namespace {

// modeloDaJanela and aplicaModelo write this same code as the text "5", so a change here must be
// made there too.
constexpr int ContaCaixa = 5;
// These colours only show the user what is required. The rule that registering goes by for the
// establishment is the "exigido" property set in escolheOperacao.
const QString Exigido = u"background-color: #FFFFB0;"_s;
const QString Dispensado = u"background-color: #FFFFC0;"_s;
const QString Branco = u"background-color: white;"_s;

} // namespace

frmLancamento::frmLancamento(QWidget* parent)
    : FormularioLancamento(u"frmLancamento"_s, u"LanC"_s, parent)
{
    setWindowTitle(u"Varnel - Lançamentos contábeis caixa"_s);
    cmdEntrada = Nomeado(new QPushButton(u"&Entrada de Dinheiro"_s), u"cmdEntrada"_s);
    cmdSaida = Nomeado(new QPushButton(u"&Saída de Dinheiro"_s), u"cmdSaida"_s);
    lblMovimento = Rotulo(u"lblMovimento"_s);
    lblCodConta = Rotulo(u"lblCodConta"_s, u"lblCodConta"_s);
    lblFornecedor = Rotulo(u"lblFornecedor"_s, u"Cliente/Fornecedor"_s);
    txtConta = Nomeado(new QLineEdit, u"txtConta"_s);
    txtConta->setMaxLength(10);
    imgMais = Nomeado(new QPushButton(u"..."_s), u"imgMais"_s);
    txtDescricao = Nomeado(new QLineEdit, u"txtDescricao"_s);
    txtDescricao->setReadOnly(true);
    txtDescricao->setFocusPolicy(Qt::NoFocus); // shown, never typed: Tab passes over it
    // The person box opens the register's search from its keys, as "Buscar" does; Delete and
    // Backspace take the person chosen back.
    cboFornecedor = Nomeado(new CaixaPessoa([this] { escolhePessoa(true); }), u"cboFornecedor"_s);
    LarguraDaJanela(cboFornecedor);
    // Stays disabled until an operation is chosen, because the kind of person to search for
    // depends on it.
    cboFornecedor->setEnabled(false);
    cmdBuscaCodigo = Nomeado(new QPushButton(u"Buscar"_s), u"cmdBuscaCodigo"_s);
    cmdAdicionaClienteFornecedor =
        Nomeado(new QPushButton(u"Incluir"_s), u"cmdAdicionaClienteFornecedor"_s);
    cmdRegistrar = Nomeado(new QPushButton(u"&Registrar"_s), u"cmdRegistrar"_s);
    lblSaldoV = Rotulo(u"lblSaldoV"_s);
    lblAvisoSaldo =
        Rotulo(u"lblAvisoSaldo"_s, u"Nenhum dia poderá ser encerrado com saldo credor."_s);
    lblAvisoSaldo->setStyleSheet(u"color: white; background-color: red;"_s);
    lblAvisoSaldo1 =
        Rotulo(u"lblAvisoSaldo1"_s, u"Isto é apenas um aviso, pode continuar os registros."_s);
    cmdPlano = Nomeado(new QPushButton(u"Plano de Contas"_s), u"cmdPlano"_s);
    // Hidden, yet still in use: lblMovimento and lblCodConta are read back as the window's state,
    // and the establishment's text, index and count still go to the checks on registering.
    for (QWidget* w : std::initializer_list<QWidget*>{lblMovimento, lblCodConta, lblAvisoSaldo,
                                                      lblAvisoSaldo1, cboEstabelecimento})
        w->hide();
    FiltroContaNaCaixa(txtConta);

    Grade g;
    auto* operacoes = new QHBoxLayout;
    operacoes->addWidget(cmdEntrada);
    operacoes->addWidget(cmdSaida);
    g.faixa(operacoes);
    g.linha(u"Data de Emissão"_s, txtData);
    g.linha(lblDtaEntradaSaida, txtDtaEntradaSaida);
    g.linha(u"Histórico"_s, cboHistorico);
    g.linha(u"Selecione a conta"_s, txtConta, imgMais);
    g.linha(u"Descrição da conta"_s, txtDescricao);
    g.linha(u"Valor Total (R$)"_s, txtValor);
    linhasDocumento(g);
    g.linha(u"Situação da Nota"_s, cboSituacaoNota);
    linhaChaveAcesso(g);
    g.pessoa(lblFornecedor, cboFornecedor, cmdBuscaCodigo, cmdAdicionaClienteFornecedor);
    auto* saldo = new QHBoxLayout;
    saldo->addWidget(new QLabel(u"Saldo de caixa:"_s));
    saldo->addWidget(lblSaldoV);
    // The two warnings one above the other: side by side they run past the window's edge.
    auto* avisos = new QVBoxLayout;
    avisos->setSpacing(0);
    avisos->addWidget(lblAvisoSaldo);
    avisos->addWidget(lblAvisoSaldo1);
    saldo->addLayout(avisos);
    saldo->addStretch();
    montaJanela(g, cmdRegistrar, u"Lançamentos efetuados na data"_s, saldo, cmdPlano,
                new QLabel(u"Lançamentos - Contra o Caixa Geral"_s),
                {lblMovimento, lblCLFN, lblCodConta, cboEstabelecimento});

    connect(cmdEntrada, &QPushButton::clicked, this, [this] { escolheOperacao(true); });
    connect(cmdSaida, &QPushButton::clicked, this, [this] { escolheOperacao(false); });
    connect(cmdRegistrar, &QPushButton::clicked, this, [this] { cmdRegistrar_Click(); });
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, [this] { escolhePessoa(true); });
    connect(cmdAdicionaClienteFornecedor, &QPushButton::clicked, this,
            [this] { escolhePessoa(false); });
    connect(imgMais, &QPushButton::clicked, this, [this] { escolheConta(); });
    // The counter-account typed or chosen in its picker; a key typed there afterwards drops the
    // account chosen.
    DeclaraCaixaConta(
        txtConta, lblCodConta, u"frmPlano1"_s, [this] { escolheConta(); }, txtDescricao);
    Teclas(txtDescricao).selecionaAoEntrar();
    imgMais->setFocusPolicy(Qt::NoFocus);
    // The instalment choice follows the person box, shown while it has text and hidden when it is
    // empty. Other methods rely on this handler: emptying the box through setEditText also drops
    // the person.
    connect(cboFornecedor, &QComboBox::editTextChanged, this, [this](const QString& t) {
        fraParcelamento->setVisible(!t.isEmpty());
        // An emptied box leaves no person behind it: the entry is what the boxes show.
        if (t.isEmpty())
            pessoaEscolhida_ = false;
    });
    connect(cmdPlano, &QPushButton::clicked, this, [this] {
        if (QWidget* plano = CriaJanelaDisponivel(u"frmPlano"_s))
            MostraJanela(plano, true);
    });
}

// The warnings are hidden at each call, but the lists are read once. The flag is set before the
// reading, so a failed read is reported and not tried again by a later activation.
void frmLancamento::aoAtivar()
{
    lblAvisoSaldo->hide();
    lblAvisoSaldo1->hide();
    if (listasLidas_)
        return;
    listasLidas_ = true;
    try {
        CarregaFornecedores(cboFornecedor);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler as listas da janela."_s, e.descricao());
    }
    carregaListas();
    txtCfop->setText(u"0000"_s);
    DesabilitaCampos();
}

// Only enables the boxes. The colours that mark them as required are set afterwards by
// escolheOperacao, since they depend on the operation.
void frmLancamento::HabilitaCampos()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtData, cboHistorico, txtValor, txtConta, txtNoDoc, txtSerie, txtDescricao,
             cboEstabelecimento, cmdRegistrar, cmdAdicionaClienteFornecedor, cmdBuscaCodigo,
             txtDtaEntradaSaida, imgMais, cboFornecedor})
        w->setEnabled(true);
}

// Locks the boxes and empties part of them. The date, history, account and CFOP keep their
// contents, which lets several entries of one operation follow each other with the same account.
// It also empties lblMovimento and the button colours, so a caller choosing an operation must set
// those after this call, not before.
void frmLancamento::DesabilitaCampos()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtData, cboHistorico, txtValor, txtConta, cboFornecedor, txtNoDoc, txtSerie,
             txtDescricao, cboEstabelecimento, cmdRegistrar, cmdAdicionaClienteFornecedor,
             cmdBuscaCodigo, txtDtaEntradaSaida, imgMais}) {
        w->setEnabled(false);
        w->setStyleSheet(Branco);
    }
    txtValor->clear();
    cboFornecedor->setEditText(QString());
    txtNoDoc->clear();
    txtSerie->clear();
    txtSubSerie->clear();
    cboEstabelecimento->setCurrentIndex(-1);
    cboSituacaoNota->setCurrentIndex(0);
    cmdEntrada->setStyleSheet(QString());
    cmdSaida->setStyleSheet(QString());
    lblMovimento->clear();
    cmdEntrada->setFocus();
}

void frmLancamento::escolheOperacao(bool entrada)
{
    // The other operation drops the counter-account and the CFOP chosen for this one (a sale's
    // revenue account and CFOP do not suit a payment); the same one again keeps them.
    const QString movimento = entrada ? u"EN"_s : u"SA"_s;
    if (!ultimoMovimento_.isEmpty() && ultimoMovimento_ != movimento) {
        txtConta->clear();
        txtDescricao->clear();
        lblCodConta->setText(u"0"_s);
        txtCfop->setText(u"0000"_s);
    }
    // Remembered apart from lblMovimento, which a save empties. Choosing "EN", saving and choosing
    // "EN" again keeps the account; choosing "SA" instead resets it to "0" and the CFOP to "0000".
    ultimoMovimento_ = movimento;
    pessoaEscolhida_ = false;
    encerraOferta();
    fraParcelamento->hide();
    cmdRegistrar->setText(optAPrazo->isChecked() ? u"&Continuar"_s : u"&Registrar"_s);
    DesabilitaCampos();
    (entrada ? cmdEntrada : cmdSaida)->setStyleSheet(u"background-color: yellow;"_s);
    lblMovimento->setText(movimento);
    lblFornecedor->setText(entrada ? u"Cliente/Consumidor/Associado"_s
                                   : u"Fornecedor/Ente Cobrador"_s);
    lblCLFN->setText(entrada ? u"CLIE"_s : u"FORN"_s);
    if (LivrosPresumido())
        lblDtaEntradaSaida->setText(entrada ? u"Data de entrada"_s : u"Data de saída"_s);
    else
        lblDtaEntradaSaida->setText(entrada ? u"Data de Entrada"_s : u"Data de Saída"_s);
    HabilitaCampos();
    for (QWidget* w : std::initializer_list<QWidget*>{txtData, cboHistorico, txtValor, txtConta})
        w->setStyleSheet(Exigido);
    // Money in always marks the establishment and the second date as required. For money out it
    // depends on the company's classification, and if that cannot be read the value stays true,
    // the stricter case.
    bool exigido = true;
    if (!entrada) {
        try {
            const DadosEmpresaLancamento emp = LeEmpresaLancamento(ConexaoBanco, CodEmpresaAtual);
            exigido = emp.enquadramento != u"nenhuma delas"_s &&
                      emp.enquadramento != u"modalidade geral"_s;
        } catch (const ErroBanco& e) {
            AvisaFalha(u"Não foi possível ler a empresa."_s, e.descricao());
        }
        cboSituacaoNota->setStyleSheet(Exigido);
    }
    cboEstabelecimento->setStyleSheet(exigido ? Exigido : Dispensado);
    txtDtaEntradaSaida->setStyleSheet(exigido ? Exigido : Dispensado);
    // Carries the rule to cmdRegistrar_Click, which reads it back as estabelecimentoExigido; the
    // colour alone would be lost to the checks.
    cboEstabelecimento->setProperty("exigido", exigido);
    // DesabilitaCampos left no establishment selected, so the first is offered again; an empty
    // list must stay at -1.
    cboEstabelecimento->setCurrentIndex(cboEstabelecimento->count() ? 0 : -1);
    txtData->setFocus();
}

// With busca true it searches the register, with false it comes from the "Incluir" button. Without
// an operation chosen there is no valid kind and nothing opens. An empty result keeps the person
// already chosen.
void frmLancamento::escolhePessoa(bool busca)
{
    const QString tipo = lblCLFN->text();
    if (tipo != u"CLIE"_s && tipo != u"FORN"_s)
        return;
    if (const std::optional<Pessoa> p = cadastroPessoa(u"frmCadPessoa"_s, tipo, busca)) {
        // Code and flag are set before the text, because setEditText runs the box's handler at
        // once: if the name were empty, the handler would still have the last word and drop the
        // person.
        pessoa_ = p->codigo;
        pessoaEscolhida_ = true;
        cboFornecedor->setEditText(p->nome);
    }
}

void frmLancamento::defineConsumidor(qint64 codigo)
{
    pessoa_ = codigo;
    pessoaEscolhida_ = true;
    cboFornecedor->setEditText(u"Consumidor"_s);
}

// The entry is posted with the code in lblCodConta, not with the text in txtConta, so the three
// fields have to change together. Leaving the picker without a choice changes none of them.
void frmLancamento::escolheConta()
{
    if (const std::optional<ContaEscolhida> c =
            EscolheConta(u"frmPlano1"_s, this, txtConta->text())) {
        txtConta->setText(c->conta);
        txtDescricao->setText(c->nome);
        lblCodConta->setText(QString::number(c->codigo));
    }
}

// Works from a copy of the boxes in e. Checks, instalments and saving follow in that order, and a
// false result from one of them ends the method before the window is reset, so the user can
// correct the entry and register again.
void frmLancamento::cmdRegistrar_Click()
{
    EntradaCaixa e;
    e.regime = RegimeLancamentos();
    e.movimento = lblMovimento->text();
    e.pessoa = cboFornecedor->currentText();
    e.documento = txtNoDoc->text();
    e.cfop = txtCfop->text();
    e.data = txtData->text();
    e.dataEntradaSaida = txtDtaEntradaSaida->text();
    e.historico = cboHistorico->currentText();
    e.situacao = cboSituacaoNota->currentText();
    e.estabelecimento = cboEstabelecimento->currentText();
    e.estabelecimentoIndice = cboEstabelecimento->currentIndex();
    e.estabelecimentoItens = cboEstabelecimento->count();
    e.estabelecimentoExigido = cboEstabelecimento->property("exigido").toBool();
    e.valor = ValorDaCaixa(txtValor);
    e.conta = CodigoDoRotulo(lblCodConta->text());
    if (!conferido([&] { return VerificacoesCaixa(ConexaoBanco, CodEmpresaAtual, e); }))
        return;
    const bool entrada = e.movimento == u"EN"_s;
    Gravacao g;
    DadosLancamento& l = g.lancamento;
    preencheLancamento(l);
    // The cash account takes the debit when money comes in and the credit when it goes out. With
    // counter-account 120, "EN" gives debit 5 and credit 120, while "SA" gives debit 120 and
    // credit 5.
    l.debito = entrada ? ContaCaixa : e.conta;
    l.credito = entrada ? e.conta : ContaCaixa;
    l.lancamento = DataLancamentoCaixa(e);
    l.fornecedor = e.pessoa.trimmed();
    (entrada ? l.dateSaida : l.dateEntrada) = LeData(e.dataEntradaSaida);
    l.tipo = lblCLFN->text();
    // A name merely typed is kept as text in l.fornecedor but has code 0; only a person chosen
    // from the register, a template or the consumer has a code.
    l.codPessoa = pessoaEscolhida_ ? int(pessoa_) : 0;
    g.contasUsadas = {e.conta};
    // A note needs a document number, a CFOP and a chosen person; a typed name alone saves the
    // entry without one. Its direction is opposite to the cash: with establishment 2 and person
    // 40, money in gives "2", "40", "2", "S" and money out gives "40", "2", "2", "E".
    if (!e.documento.isEmpty() && !e.cfop.isEmpty() && pessoaEscolhida_) {
        const QString estab = QString::number(CodEstabelecimentoAtual);
        const QString p = QString::number(pessoa_);
        g.nota = DadosNota{entrada ? estab : p,
                           entrada ? p : estab,
                           estab,
                           entrada ? u"S"_s : u"E"_s,
                           entrada ? LeData(e.data) : LeData(e.dataEntradaSaida),
                           LeData(e.dataEntradaSaida),
                           txtEspecie->text()};
    }
    // Asked before grava, so giving up the instalments returns without saving the entry.
    if (!pedeParcelas(g, entrada ? u"S"_s : u"E"_s))
        return;
    if (!grava(g))
        return;
    // The entry is already saved here, so a failure has a message of its own and does not return:
    // the resetting below must run in both cases, or the window would look as if nothing had been
    // registered.
    try {
        atualizaLista(LeData(e.data), e.conta, false, ContaCaixa);
        CarregaFornecedores(cboFornecedor);
        cboFornecedor->setEditText(QString());
        atualizaSaldo(LeData(e.data));
        avisaDocumentoRepetido(e.documento);
    } catch (const ErroBanco& erro) {
        AvisaFalha(u"O lançamento foi gravado, mas a lista não pôde ser lida."_s, erro.descricao());
    }
    cmdEntrada->setStyleSheet(QString());
    cmdSaida->setStyleSheet(QString());
    lblMovimento->clear();
    // Needed although emptying the person box does the same, because an error above can skip that
    // step and leave the old person valid for the next entry.
    pessoaEscolhida_ = false;
    // The next entry begins with its kind, chosen from the keyboard.
    cmdEntrada->setFocus(Qt::TabFocusReason);
}

// Shows the balance up to the entry's date, not today's. The warnings appear only below zero: -10
// shows both, 0 hides them. Database errors are left to the caller's try block.
void frmLancamento::atualizaSaldo(const QDate& data)
{
    const double saldo = SaldoContaAteData(data, ContaCaixa);
    lblSaldoV->setText(ValorDaLista(saldo));
    const bool negativo = saldo < 0;
    lblAvisoSaldo->setVisible(negativo);
    lblAvisoSaldo1->setVisible(negativo);
    lblSaldoV->setStyleSheet(negativo ? u"color: red; font-weight: bold;"_s : QString());
}

// Builds a template from the window, with the cash account as "5" on its side. For "EN" and
// account 120 that is debit "5", credit "120", the name as customer and the person's code as
// recipient; for "SA" the sides swap and the person becomes supplier and issuer.
ModeloLancamento frmLancamento::modeloDaJanela() const
{
    const bool entrada = lblMovimento->text() == u"EN"_s;
    const QString conta = QString::number(CodigoDoRotulo(lblCodConta->text()));
    ModeloLancamento m;
    m.historico = cboHistorico->currentText();
    m.debito = entrada ? u"5"_s : conta;
    m.credito = entrada ? conta : u"5"_s;
    m.serie = txtSerie->text();
    m.subserie = txtSubSerie->text();
    m.cfop = txtCfop->text();
    (entrada ? m.cliente : m.fornecedor) = cboFornecedor->currentText();
    const int pessoa = pessoaEscolhida_ ? int(pessoa_) : 0;
    m.codEmitente = entrada ? CodEstabelecimentoAtual : pessoa;
    m.codDestinatario = entrada ? pessoa : CodEstabelecimentoAtual;
    // Here "E" means money in, as aplicaModelo reads it; the note built on registering marks that
    // same operation "S".
    m.es = entrada ? u"E"_s : u"S"_s;
    return m;
}

// Turns the code in lblCodConta into the visible account and description. Code 0 means no account
// and 5 is the cash side itself, so both leave the boxes untouched.
void frmLancamento::mostraConta()
{
    const int conta = CodigoDoRotulo(lblCodConta->text());
    if (conta == 0 || conta == ContaCaixa)
        return;
    QString descricao;
    txtConta->setText(CodigoContaPlano(ConexaoBanco, CodEmpresaAtual, conta, &descricao));
    txtDescricao->setText(descricao);
}

// The operation is applied first because escolheOperacao empties boxes and may reset the account
// and CFOP; setting the template's values earlier would lose them. An es other than "E" or "S"
// keeps the present operation.
void frmLancamento::aplicaModelo(const ModeloLancamento& m, bool duploClique)
{
    if (duploClique) {
        txtConta->clear();
        txtDescricao->clear();
        lblCodConta->clear();
    }
    if (m.es == u"E"_s)
        escolheOperacao(true);
    else if (m.es == u"S"_s)
        escolheOperacao(false);
    cboHistorico->setEditText(m.historico);
    // Whichever side is not cash becomes the counter-account: debit "5" and credit "120" leave
    // 120. If neither side is "5", the credit wins, being tried last.
    for (const QString& conta : {m.debito, m.credito})
        if (!conta.isEmpty() && conta != u"5"_s)
            lblCodConta->setText(conta);
    txtSerie->setText(m.serie);
    txtSubSerie->setText(m.subserie);
    txtCfop->setText(m.cfop);
    // The supplier's name goes before the customer's, and the code must come from the matching
    // side: issuer for a supplier, recipient for a customer. A template without a name leaves no
    // person chosen.
    const QString nome = !m.fornecedor.isEmpty() ? m.fornecedor : m.cliente;
    pessoa_ = m.fornecedor.isEmpty() ? m.codDestinatario : m.codEmitente;
    pessoaEscolhida_ = !nome.isEmpty();
    if (!nome.isEmpty() || duploClique)
        cboFornecedor->setEditText(nome);
    try {
        mostraConta();
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler a conta do parâmetro."_s, e.descricao());
    }
}

QList<QComboBox*> frmLancamento::caixasPessoa() const
{
    return {cboFornecedor};
}
