/*
 * Lets one entry, chosen in the list that opened the dialog, be edited and written back. Loading
 * fills the boxes from the entry and its note. Saving takes typed accounts, runs the checks,
 * writes the change and then updates the list, in that order. Hidden labels carry the codes behind
 * the visible text, and saving reads the entry and its accounts from those labels. The note's
 * person (pessoaNota_) and whether a note exists (temNota_) are kept as state, because they decide
 * what is saved and whether an access key is asked for. An entry without a note can instead be
 * handed over to the general entry window.
 */
#include "frmAltLancamentos1.h"

#include "ApoioJanelas.h"
#include "CaixaPessoa.h"
#include "ConferenciaLancamento.h"
#include "ListaLancamentos.h"
#include "SituacaoNota.h"
#include "SubstituicaoLancamento.h"
#include "chart/plano/RegimePlano.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/LarguraCaixa.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/TextoGuardado.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "entries/nucleo/Alteracao.h"
#include "entries/nucleo/Busca.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/VerificacoesLancamento.h"
#include "frmExtraCaixa.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Only builds, lays out and wires the boxes; the entry is read later, in aoCarregar. The opener
// may be null, so each use of it is guarded.
frmAltLancamentos1::frmAltLancamentos1(ListaLancamentos* opener, QWidget* parent)
    : FormularioDialogo(parent), opener_(opener)
{
    setObjectName(u"frmAltLancamentos1"_s);
    setWindowTitle(u"Alteração de lançamento"_s);
    // Holds the entry's code as text. Loading writes it, and both saving and concluirNoFiscal read
    // it back, so it must not be changed in between.
    lblCodLancamento = Rotulo(u"lblCodLancamento"_s);
    lblCodLancamento->hide();
    txtData = Nomeado(new QLineEdit, u"txtData"_s);
    txtDtaSaiEnt = Nomeado(new QLineEdit, u"txtDtaSaiEnt"_s);
    cboHistorico = Nomeado(new QComboBox, u"cboHistorico"_s);
    cboHistorico->setEditable(true);
    // As wide as the stored history, so an imported one is edited whole.
    cboHistorico->lineEdit()->setMaxLength(int(LarguraDaColuna(u"lancamentos", u"historico")));
    txtValor = Nomeado(new QLineEdit, u"txtValor"_s);
    txtContaD = Nomeado(new QLineEdit, u"txtContaD"_s);
    // The account box shows the classification, while this hidden label holds the code that is
    // saved. The two must change together, on the debit side and on the credit side.
    lblCodContaD = Rotulo(u"lblCodContaD"_s, u"0"_s);
    imgMaisD = Nomeado(new QPushButton(u"..."_s), u"imgMaisD"_s);
    txtContaC = Nomeado(new QLineEdit, u"txtContaC"_s);
    lblCodContaC = Rotulo(u"lblCodContaC"_s, u"0"_s);
    imgMaisC = Nomeado(new QPushButton(u"..."_s), u"imgMaisC"_s);
    lblCodContaD->hide();
    lblCodContaC->hide();
    // The note's person, chosen in the register's lookup of the CFOP's people, never typed.
    cboFornecedor = Nomeado(new CaixaPessoa([this] { buscaPessoa(); }), u"cboFornecedor"_s);
    cmdBuscaCodigo = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaCodigo"_s);
    txtNoDoc = Nomeado(new QLineEdit, u"txtNoDoc"_s);
    txtSerie = Nomeado(new QLineEdit, u"txtSerie"_s);
    txtCfop = Nomeado(new QLineEdit, u"txtCfop"_s);
    txtCfop->setMaxLength(4);
    imgCFOP = Nomeado(new QPushButton(u"..."_s), u"imgCFOP"_s);
    // This value stays when the entry has no note; otherwise loading replaces it with the note's
    // own.
    txtEspecie = Nomeado(new QLineEdit(u"01"_s), u"txtEspecie"_s);
    cmdBuscaEspecie = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaEspecie"_s);
    cboEstabelecimento = Nomeado(new QComboBox, u"cboEstabelecimento"_s);
    for (QComboBox* lista : {cboHistorico, cboFornecedor, cboEstabelecimento})
        LarguraDaJanela(lista);
    // Sets the three pointers passed to it, so it has to come before the layout, declaraTeclas and
    // the connections, which all use them.
    CriaSituacaoNota(cboSituacaoNota, lblChaveAcesso, txtChaveAcesso);
    cmdSalvar = Nomeado(new QPushButton(u"&Salvar"_s), u"cmdSalvar"_s);
    cmdCancelar = Nomeado(new QPushButton(u"&Cancelar"_s), u"cmdCancelar"_s);
    cmdConcluirFiscal = Nomeado(new QPushButton(u"Concluir no Fiscal"_s), u"cmdConcluirFiscal"_s);
    cmdPlanoContas = Nomeado(new QPushButton(u"Plano de Contas"_s), u"cmdPlanoContas"_s);
    FiltroContaNaCaixa(txtContaD);
    FiltroContaNaCaixa(txtContaC);
    declaraTeclas();
    DefineMensagemValor(txtValor, MensagemValorLancamento);

    auto* g = new QGridLayout;
    int r = 0;
    // Adds one row to the grid and moves r on. r is captured by reference, so the access key row
    // added by hand below continues at the right place.
    auto linha = [&](const QString& rotulo, QWidget* campo, QWidget* extra = nullptr) {
        g->addWidget(new QLabel(rotulo), r, 0);
        g->addWidget(campo, r, 1);
        if (extra)
            g->addWidget(extra, r, 2);
        ++r;
    };
    // The presumed-profit programs name the entry date "Data", Tervano "Data de Emissão".
    linha(RegimeAtual().presumido ? u"Data"_s : u"Data de Emissão"_s, txtData);
    linha(u"Data de Entrada/Saída"_s, txtDtaSaiEnt);
    linha(u"Histórico"_s, cboHistorico);
    linha(u"Valor"_s, txtValor);
    linha(u"Conta débito"_s, txtContaD, imgMaisD);
    linha(u"Conta crédito"_s, txtContaC, imgMaisC);
    linha(u"Cliente/Fornecedor"_s, cboFornecedor, cmdBuscaCodigo);
    linha(u"Documento"_s, txtNoDoc);
    linha(u"Série"_s, txtSerie);
    linha(u"CFOP"_s, txtCfop, imgCFOP);
    linha(u"Espécie"_s, txtEspecie, cmdBuscaEspecie);
    linha(u"Estabelecimento"_s, cboEstabelecimento);
    linha(u"Situação da Nota"_s, cboSituacaoNota);
    // Placed without the helper because its label is a member: mostraChaveAcesso needs both the
    // label and the box at hand, while the helper creates a label nobody keeps.
    g->addWidget(lblChaveAcesso, r, 0);
    g->addWidget(txtChaveAcesso, r++, 1);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Rotulo(u"lblRodape"_s, u"Alteração de lançamento"_s));
    v->addWidget(Rotulo(u"lblSubTitulo"_s,
                        u"Efetua as alterações nos dados do lançamento e clique em SALVAR para "
                        "efetivar as alterações"_s));
    v->addWidget(Rotulo(u"Label4"_s, u"Dados do lançamento a efetuar"_s));
    v->addLayout(g);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdPlanoContas);
    b->addWidget(cmdConcluirFiscal);
    b->addStretch();
    b->addWidget(cmdSalvar);
    b->addWidget(cmdCancelar);
    v->addLayout(b);
    // Adding the labels to the layout makes the dialog their parent, so they are deleted with it.
    // Being hidden, they take no room.
    for (QLabel* l : {lblCodLancamento, lblCodContaD, lblCodContaC})
        v->addWidget(l);

    connect(cmdSalvar, &QPushButton::clicked, this, [this] { cmdSalvar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Goes to the chart of accounts without saving: what was edited here is dropped, and the list
    // is closed as well. The chart is shown only if a window for it could be created.
    connect(cmdPlanoContas, &QPushButton::clicked, this, [this] {
        reject();
        if (opener_)
            opener_->fechaLista();
        if (QWidget* plano = CriaJanelaDisponivel(u"frmPlano"_s))
            MostraJanela(plano, false);
    });
    connect(cmdConcluirFiscal, &QPushButton::clicked, this, [this] { concluirNoFiscal(); });
    connect(imgCFOP, &QPushButton::clicked, this, [this] {
        // A cancelled lookup leaves the CFOP as it was.
        const QString codigo = BuscaCfop(txtCfop->text());
        // Pads on the left to four digits, so a chosen "510" becomes "0510".
        if (!codigo.isEmpty())
            txtCfop->setText(codigo.rightJustified(4, u'0'));
    });
    // Tervano completes a lone "0" to "0000"; the presumed-profit books keep what is typed.
    if (!RegimeAtual().presumido)
        connect(txtCfop, &QLineEdit::textChanged, this, [this](const QString& t) {
            // setText fires this signal again, but "0000" no longer equals "0", so it stops after
            // one extra round. The rule also applies when loading puts a lone "0" in the box.
            if (t == u"0"_s)
                txtCfop->setText(u"0000"_s);
        });
    connect(cmdBuscaEspecie, &QPushButton::clicked, this, [this] { EscolheEspecie(txtEspecie); });
    connect(cboSituacaoNota, &QComboBox::currentIndexChanged, this,
            [this] { mostraChaveAcesso(); });
    connect(txtEspecie, &QLineEdit::textChanged, this, [this] { mostraChaveAcesso(); });
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, [this] { buscaPessoa(); });
    // An emptied box takes the note's person away with it: what the box shows is what is saved.
    connect(cboFornecedor, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            pessoaNota_.clear();
    });
    connect(imgMaisD, &QPushButton::clicked, this, [this] { escolheConta(true); });
    connect(imgMaisC, &QPushButton::clicked, this, [this] { escolheConta(false); });
}

// Attaches the key rules to the boxes themselves, so the constructor calls it once they all exist.
// The CFOP key goes through the click of imgCFOP, which keeps the lookup and its padding in one
// place.
void frmAltLancamentos1::declaraTeclas()
{
    for (QLineEdit* data : {txtData, txtDtaSaiEnt})
        Teclas(data).filtro(MascaraDataKeyPress).enterAvanca(DataValida(data));
    Teclas(txtValor).filtro(MascaraValorKeyPress).enterAvanca(ValorAcimaDeZero(txtValor));
    Teclas(cboHistorico).selecionaAoEntrar().enterAvanca();
    Teclas(txtNoDoc).selecionaAoEntrar().enterAvanca();
    Teclas(txtSerie).selecionaAoEntrar().enterAvanca();
    // Enter moves on in every box, never pressing a lookup's "...".
    for (QWidget* caixa :
         std::initializer_list<QWidget*>{txtCfop, txtEspecie, cboEstabelecimento, cboSituacaoNota})
        Teclas(caixa).enterAvanca();
    // Tervano opens the CFOP lookup on any key pressed in its box; the accounts are typed or
    // chosen in their pickers (button or Down arrow).
    if (!RegimeAtual().presumido)
        Teclas(txtCfop).teclaAbre([this] { imgCFOP->click(); });
    // The picker name, box and label of one side belong together. The same names are used again in
    // escolheConta and cmdSalvar_Click, so a rename has to reach all three.
    DeclaraCaixaConta(txtContaD, lblCodContaD, u"frmPlanoDAlt"_s, [this] { escolheConta(true); });
    DeclaraCaixaConta(txtContaC, lblCodContaC, u"frmPlanoCAlt"_s, [this] { escolheConta(false); });
}

void frmAltLancamentos1::aoCarregar()
{
    adjustSize(); // its laid-out size, before it is placed over the main window
    CentralizaJanela(this);
    // Stays false if the read throws, so a failed read closes the dialog just as a vanished entry
    // does.
    bool carregado = false;
    try {
        carregado = carregaLancamento();
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler o lançamento."_s, e.descricao());
    }
    // The close is queued and runs once control is back in the event loop, after loading has
    // finished. With the dialog as context, it is dropped if the dialog is destroyed first.
    if (!carregado)
        QTimer::singleShot(0, this, &QDialog::reject);
}

// Returns false when the dialog has to close, and true when it may stay open, which includes the
// blank, disabled state below. Database errors are left to aoCarregar.
bool frmAltLancamentos1::carregaLancamento()
{
    cboSituacaoNota->setCurrentIndex(0);
    // The list must be filled before the entry is read, since the entry's establishment is found
    // further down by going through these items.
    PreencheEstabelecimentos(cboEstabelecimento, true);
    cboEstabelecimento->setCurrentIndex(-1);
    PreencheHistoricos(cboHistorico);
    const QString chave = opener_ ? opener_->chaveEscolhida() : QString();
    // Drops the first character of the list's key and keeps the rest: one character followed by
    // 1234 gives "1234". Without an opener the text is empty and the code reads as 0.
    lblCodLancamento->setText(chave.mid(1));
    Recordset rs;
    AbreLancamentoComContas(rs, ConexaoBanco, CodEmpresaAtual,
                            lblCodLancamento->text().toLongLong());
    if (rs.eof()) {
        Mensagem(u"O lançamento não existe mais."_s);
        return false;
    }
    if (rs.text(u"SituacaoNota"_s).toInt() == 2) {
        Mensagem(u"Notas canceladas não podem ser alteradas, somente excluídas!"_s);
        // The presumed-profit books still open the dialog, empty and with nothing to save.
        if (!RegimeAtual().presumido)
            return false;
        // The entry's code is already in its label while the boxes are blank, so either command
        // would act on a real entry with empty data.
        cmdSalvar->setEnabled(false);
        cmdConcluirFiscal->setEnabled(false);
        return true;
    }
    txtData->setText(TextoData(rs.field(u"lancamento"_s).toDate()));
    txtDtaSaiEnt->setText(
        TextoData(DataEntradaSaidaPeloTipo(rs.text(u"Tipo"_s), rs.field(u"dateEntrada"_s).toDate(),
                                           rs.field(u"dateSaida"_s).toDate())));
    PoeTextoGuardado(cboHistorico->lineEdit(), rs.text(u"historico"_s),
                     LarguraDaColuna(u"lancamentos", u"historico"));
    txtContaC->setText(ClassificacaoLida(rs, u"c"_s));
    lblCodContaC->setText(rs.text(u"codccredito"_s));
    txtContaD->setText(ClassificacaoLida(rs, u"d"_s));
    lblCodContaD->setText(rs.text(u"codcdebito"_s));
    // The name stored in the entry is the fallback. It gives way to the register's name below only
    // when there is a note whose person is found there.
    cboFornecedor->setEditText(rs.text(u"fornecedor"_s));
    txtNoDoc->setText(rs.text(u"no_doc"_s));
    txtSerie->setText(rs.text(u"serie"_s));
    txtCfop->setText(rs.text(u"cfop"_s));
    txtValor->setText(ValorDaLista(rs.field(u"valor"_s).toDouble()));
    if (rs.text(u"SituacaoNota"_s).left(2) == u"02"_s)
        cboSituacaoNota->setCurrentIndex(1);
    const QString codfilial = rs.text(u"codfilial"_s);
    // An empty code matches nothing and leaves the box without a choice. The loop does not stop at
    // a match, so if items shared a code the last one would stay.
    for (int i = 0; i < cboEstabelecimento->count() && !codfilial.isEmpty(); ++i)
        if (CodigoFilial(cboEstabelecimento->itemText(i)) == codfilial)
            cboEstabelecimento->setCurrentIndex(i);

    Recordset nota;
    // Only the first row is used; the order by CdDoc makes that the lowest one if several notes
    // point to this entry.
    nota.open(ConexaoBanco,
              u"SELECT EspecieDoc, IndicadorES, Emitente, Destinatario FROM CLFNotasFiscais "
              "WHERE CodNotaSS_LP = ? AND CodEmpresa = ? ORDER BY CdDoc"_s,
              {lblCodLancamento->text().toLongLong(), CodEmpresaAtual});
    // Handing over to the general window is offered only while the entry has no note.
    cmdConcluirFiscal->setVisible(nota.eof());
    temNota_ = !nota.eof();
    if (!nota.eof()) {
        txtEspecie->setText(nota.text(u"EspecieDoc"_s));
        // The person is the other party of the note: the issuer when IndicadorES is "E", otherwise
        // the recipient.
        const QString pessoa = nota.text(u"IndicadorES"_s) == u"E"_s ? nota.text(u"Emitente"_s)
                                                                     : nota.text(u"Destinatario"_s);
        const QVariant nome = ValorSQL(
            ConexaoBanco, u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ? AND CodEmpresa = ?"_s,
            {pessoa, CodEmpresaAtual});
        if (!nome.isNull()) {
            cboFornecedor->setEditText(nome.toString());
            // Set after the text, because an empty name would fire the handler that clears
            // pessoaNota_. If the register has no such person, the code stays empty and the
            // entry's own name remains in the box.
            pessoaNota_ = pessoa;
        }
    }
    // The signals alone are not enough: the situation was reset before temNota_ was known, and a
    // kind equal to the text already in the box fires no textChanged.
    mostraChaveAcesso();
    return true;
}

// Shared by the display and by saving, so the key is demanded under the same rule that shows its
// box. An entry without a note never needs one, whatever its kind and situation.
bool frmAltLancamentos1::exigeChaveAcesso() const
{
    return temNota_ && ExigeChaveAcesso(txtEspecie->text(), cboSituacaoNota->currentText());
}

void frmAltLancamentos1::mostraChaveAcesso()
{
    MostraChaveAcesso(lblChaveAcesso, txtChaveAcesso, exigeChaveAcesso());
}

void frmAltLancamentos1::buscaPessoa()
{
    // The first digit picks the register: "1102" looks up suppliers and "5102" customers, while
    // one starting with 4 opens no lookup. The empty check matters because contains() is true for
    // an empty string.
    const QString inicio = txtCfop->text().left(1);
    const bool entrada = !inicio.isEmpty() && u"123"_s.contains(inicio);
    const bool saida = !inicio.isEmpty() && u"567"_s.contains(inicio);
    if (!entrada && !saida) {
        // No lookup opens: the character typed in the person box to open one is not kept.
        TomaTextoDaBusca();
        Mensagem(u"Digite um CFOP correspondente ao tipo de operação da nota!"_s);
        return;
    }
    CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa, CdCNPJ"_s,
                         u"TipoRelCom = ? AND CodEmpresa = ?"_s, u"DsPessoa COLLATE portugues"_s,
                         u"CgePessoa"_s, entrada ? u"Fornecedores"_s : u"Clientes"_s, 13,
                         {entrada ? u"FORN"_s : u"CLIE"_s, CodEmpresaAtual});
    // A cancelled lookup leaves the person as it was.
    if (CodigoSelecionado.isEmpty())
        return;
    try {
        // Name and code change together, and only once the register returns the person. A failed
        // read leaves the earlier pair in place.
        const QVariant nome = ValorSQL(
            ConexaoBanco, u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ? AND CodEmpresa = ?"_s,
            {CodigoSelecionado, CodEmpresaAtual});
        if (!nome.isNull()) {
            cboFornecedor->setEditText(nome.toString());
            pessoaNota_ = CodigoSelecionado;
        }
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler o cadastro."_s, e.descricao());
    }
}

// Updates box, tooltip and hidden code of the chosen side together, or nothing if no account was
// chosen. The hidden code is the one that matters for saving.
void frmAltLancamentos1::escolheConta(bool debito)
{
    if (const std::optional<ContaEscolhida> c =
            EscolheConta(debito ? u"frmPlanoDAlt"_s : u"frmPlanoCAlt"_s, this,
                         (debito ? txtContaD : txtContaC)->text())) {
        (debito ? txtContaD : txtContaC)->setText(c->conta);
        (debito ? txtContaD : txtContaC)->setToolTip(c->nome);
        (debito ? lblCodContaD : lblCodContaC)->setText(QString::number(c->codigo));
    }
}

// Each failed step returns before accept(), so the dialog stays open with what was typed. Taking
// the typed accounts must come first, since the checks read the hidden codes and not the visible
// text.
void frmAltLancamentos1::cmdSalvar_Click()
{
    // A code typed in an account box and never left is taken as leaving it would.
    if (!TomaContaDigitada(txtContaD, lblCodContaD, u"frmPlanoDAlt"_s) ||
        !TomaContaDigitada(txtContaC, lblCodContaC, u"frmPlanoCAlt"_s))
        return;
    EdicaoLancamento e;
    e.codigo = lblCodLancamento->text().toLongLong();
    e.cfop = txtCfop->text();
    e.data = txtData->text();
    e.dataEntradaSaida = txtDtaSaiEnt->text();
    e.historico = cboHistorico->currentText();
    e.valor = ValorDaCaixa(txtValor);
    e.contaDebito = lblCodContaD->text();
    e.contaCredito = lblCodContaC->text();
    e.regime = RegimeLancamentos();
    const QString falha = u"O lançamento não foi alterado."_s;
    if (!LancamentoConferido(
            this, [&] { return VerificacoesEdicao(ConexaoBanco, CodEmpresaAtual, e); }, falha))
        return;
    AlteracaoLancamento a;
    try {
        // When the key is required but not obtained, saving stops here, before anything is
        // written. When it is not required, the field keeps its default.
        if (exigeChaveAcesso()) {
            const std::optional<QString> chave = ChaveAcessoDigitada(txtChaveAcesso);
            if (!chave)
                return;
            a.chaveAcesso = *chave;
        }
        a.codigo = e.codigo;
        a.empresa = CodEmpresaAtual;
        a.debito = CodigoDoRotulo(e.contaDebito);
        a.credito = CodigoDoRotulo(e.contaCredito);
        a.data = LeData(e.data);
        a.dataEntradaSaida = LeData(e.dataEntradaSaida);
        a.historico = e.historico;
        a.fornecedor = cboFornecedor->currentText();
        a.valor = e.valor;
        a.noDoc = txtNoDoc->text();
        a.serie = txtSerie->text();
        // With no establishment chosen the index is -1 and an empty code is passed on.
        a.codfilial = cboEstabelecimento->currentIndex() >= 0
                          ? CodigoFilial(cboEstabelecimento->currentText())
                          : QString();
        a.situacao = cboSituacaoNota->currentText();
        a.cfop = e.cfop;
        a.especie = txtEspecie->text();
        // May be empty while the name passed in fornecedor is filled, for instance when the note's
        // person is not in the register.
        a.pessoaNota = pessoaNota_;
        a.estabelecimento = QString::number(CodEstabelecimentoAtual);
        const qint64 cdDoc = GravaAlteracao(ConexaoBanco, a);
        // Comes after the write, so a failed write leaves the list's row as it was. The row takes
        // the accounts as shown in the boxes, not their hidden codes.
        if (opener_)
            opener_->reescreveLinha({e.data, txtContaD->text(), txtContaC->text(), e.historico,
                                     a.noDoc, txtValor->text()});
        // A zero code means there is no note window to open.
        if (cdDoc)
            AbreNotaFiscal(cdDoc, e.cfop, e.codigo, this);
    } catch (const ErroBanco& erro) {
        AvisaFalha(falha, erro.descricao());
        return;
    }
    accept();
    if (opener_)
        opener_->localizaDeNovo();
}

// Passes on what the boxes hold now, including edits not saved; nothing is checked or written to
// the entry in this method.
void frmAltLancamentos1::concluirNoFiscal()
{
    LancamentoASubstituir l;
    l.codigo = lblCodLancamento->text().toLongLong();
    l.data = txtData->text();
    l.dataEntradaSaida = txtDtaSaiEnt->text();
    l.historico = cboHistorico->currentText();
    l.cfop = txtCfop->text();
    l.valor = txtValor->text();
    l.contaDebito = txtContaD->text();
    l.codContaDebito = lblCodContaD->text();
    l.contaCredito = txtContaC->text();
    l.codContaCredito = lblCodContaC->text();
    // Uses this dialog's parent, not the dialog itself, because the dialog closes before the
    // general window is shown.
    frmExtraCaixa* geral = PreparaSubstituicao(l, parentWidget());
    const QString inicio = txtCfop->text().left(1);
    // An empty text gives 0. As the button is offered only without a note, there is a code here
    // only if the person was chosen in the lookup during this edit.
    const qint64 pessoa = pessoaNota_.toLongLong();
    // Follows the same first-digit rule as buscaPessoa; with any other CFOP the window receives no
    // person.
    if (!inicio.isEmpty() && u"123"_s.contains(inicio))
        geral->definePessoa(u"FORN"_s, cboFornecedor->currentText(), pessoa);
    else if (!inicio.isEmpty() && u"567"_s.contains(inicio))
        geral->definePessoa(u"CLIE"_s, cboFornecedor->currentText(), pessoa);
    geral->txtEspecie->setText(txtEspecie->text());
    geral->txtSerie->setText(txtSerie->text());
    ListaLancamentos* opener = opener_; // a dialog shown without waiting is gone once closed
    reject();
    MostraJanela(geral, true);
    // The list searches again whatever was done in the general window, since no result is looked
    // at.
    if (opener)
        opener->localizaDeNovo();
}
