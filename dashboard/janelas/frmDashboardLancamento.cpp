// The quick cash entry of the dashboard: choosing the direction, the lookups and the posting.
#include "chart/seletores/CaixaConta.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/buscas/ListasPequenas.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/controles/ControlesLancamento.h"
#include "frmDashboard.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString Aviso = u"Aviso"_s;
// Style sheet for the button of the chosen direction; setting an empty style sheet on a button
// removes the highlight again.
const QString CorEscolhida = u"background-color: #FFFF00;"_s;

// Shared by the catch blocks that report a database error: the caller's sentence says what was not
// done, and the error's own description follows after a carriage return.
void MostraFalha(const QString& oque, const ErroBanco& e)
{
    Mensagem(oque + u"\r"_s + e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
}

} // namespace

// Puts the panel into one direction, money in or money out. The choice is kept in the labels
// themselves: lblMovimento and lblCLFN are read back by entradaLancamento(), and lblCLFN also
// decides what buscaPessoa() searches, so their texts are data and not just captions. With entrada
// true they hold "EN" and "CLIE", otherwise "SA" and "FORN".
void frmDashboard::escolheMovimento(bool entrada)
{
    // The lists are loaded before anything else changes, so a database error returns with the
    // direction, dates and buttons as they were.
    try {
        PreencheEstabelecimentos(cboEstabelecimento);
        PreencheHistoricos(cboHistorico);
    } catch (const ErroBanco& e) {
        MostraFalha(u"As listas do lançamento não foram carregadas."_s, e);
        return;
    }
    // Index -1 leaves no history selected, and the edit text is cleared separately so that the box
    // starts blank.
    cboHistorico->setCurrentIndex(-1);
    cboHistorico->setEditText(QString());
    txtCfop->setText(u"0000"_s);
    // The date is read once, so both boxes get the same day even around midnight.
    const QString hoje = TextoData(QDate::currentDate());
    txtDtaEntradaSaida->setText(hoje);
    txtData->setText(hoje);
    NovoCadastroPessoa = 0;
    cmdEntrada->setStyleSheet(entrada ? CorEscolhida : QString());
    cmdSaida->setStyleSheet(entrada ? QString() : CorEscolhida);
    lblMovimento->setText(entrada ? u"EN"_s : u"SA"_s);
    lblFornecedor->setText(entrada ? u"Cliente/Consumidor/Associado"_s
                                   : u"Fornecedor/Ente Cobrador"_s);
    lblCLFN->setText(entrada ? u"CLIE"_s : u"FORN"_s);
    lblDtaEntradaSaida->setText(entrada ? u"Data de entrada"_s : u"Data de saída"_s);
    // registra() disables this button after a successful posting, so a direction has to be chosen
    // again before the next one.
    cmdRegistrar->setEnabled(true);
    cmdBuscaCodigo->setEnabled(true);
    cboEstabelecimento->setEnabled(true);
    if (cboEstabelecimento->count() > 0)
        cboEstabelecimento->setCurrentIndex(0);
    // Handles pending events, such as repaints, before returning; other queued events, user input
    // included, can also run here.
    QApplication::processEvents();
}

// Looks up a person of the kind held in lblCLFN and does nothing until a direction has set it. The
// result comes back through the shared CodigoSelecionado, and a database error returns before the
// register can open.
void frmDashboard::buscaPessoa()
{
    const QString tipo = lblCLFN->text();
    if (tipo != u"CLIE"_s && tipo != u"FORN"_s)
        return;
    try {
        CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa, CdCNPJ"_s,
                             u"TipoRelCom = ? AND CodEmpresa = ? AND Situacao=TRUE"_s,
                             u"DsPessoa COLLATE portugues"_s, u"CgePessoa"_s,
                             tipo == u"CLIE"_s ? u"Clientes"_s : u"Fornecedores"_s, 13,
                             {tipo, CodEmpresaAtual});
        if (!CodigoSelecionado.isEmpty()) {
            // The box receives the person's name, not the code, because entradaLancamento() hands
            // the person on as the box's text.
            cboFornecedor->setEditText(
                ValorSQL(ConexaoBanco,
                         u"SELECT DsPessoa FROM CGePessoa WHERE CodEmpresa = ? AND CdPessoa = ?"_s,
                         {CodEmpresaAtual, CodigoSelecionado})
                    .toString());
            return;
        }
    } catch (const ErroBanco& e) {
        MostraFalha(u"A busca de pessoas não foi concluída."_s, e);
        return;
    }
    // Nothing chosen: the register opens, so the person can be registered.
    if (QWidget* cadastro = CriaJanelaDisponivel(u"frmCadPessoaLF"_s)) {
        // The label is found by object name and its text set as a Qt property, so this code needs
        // no knowledge of the register's class; a missing label is skipped.
        if (QWidget* rotulo = cadastro->findChild<QWidget*>(u"lblCadastro"_s))
            rotulo->setProperty("text", tipo);
        MostraJanela(cadastro, true);
    }
}

void frmDashboard::escolheConta()
{
    const std::optional<ContaEscolhida> conta = EscolheConta(u"frmPlanoDash"_s, this);
    if (!conta)
        return;
    txtConta->setText(conta->conta);
    txtDescricao->setText(conta->nome);
    // The account's numeric code is kept as label text and turned back into a number by
    // entradaLancamento().
    lblCodConta->setText(QString::number(conta->codigo));
}

void frmDashboard::buscaCfop()
{
    try {
        // A cancelled lookup leaves the CFOP as it was.
        if (const QString codigo = BuscaCfop(txtCfop->text()); !codigo.isEmpty())
            txtCfop->setText(codigo);
    } catch (const ErroBanco& e) {
        MostraFalha(u"A busca de CFOP não foi concluída."_s, e);
    }
}

// Treats the typed text as an identification and replaces it with the matching description only
// when exactly one row is found. With no row, or with two, the text stays as typed.
void frmDashboard::buscaHistoricoPorIdentificacao()
{
    QLineEdit* texto = cboHistorico->lineEdit();
    try {
        QSqlQuery q =
            ExecutaSQL(ConexaoBanco, u"SELECT descricao FROM historico WHERE identificacao = ?"_s,
                       {texto->text()});
        QStringList achados;
        while (q.next())
            achados << q.value(0).toString();
        if (achados.size() == 1)
            cboHistorico->setEditText(achados.first() + u' ');
    } catch (const ErroBanco& e) {
        MostraFalha(u"A busca do histórico não foi concluída."_s, e);
    }
    // Moves the cursor to the end without selecting; after a match that is behind the added space,
    // so typing continues the description.
    texto->end(false);
}

// Takes a snapshot of the panel as plain text, without checking it; registra() passes it on to be
// checked and then written.
EntradaLancamentoRapido frmDashboard::entradaLancamento() const
{
    EntradaLancamentoRapido e;
    e.movimento = lblMovimento->text();
    e.tipo = lblCLFN->text();
    e.data = txtData->text();
    e.dataEntradaSaida = txtDtaEntradaSaida->text();
    e.historico = cboHistorico->currentText();
    e.estabelecimento = cboEstabelecimento->currentText();
    e.valor = txtValor->text();
    // toInt() gives 0 when the label is empty or not a number, so an entry without a chosen
    // account carries account 0.
    e.conta = lblCodConta->text().toInt();
    e.noDoc = txtNoDoc->text();
    e.serie = txtSerie->text();
    e.cfop = txtCfop->text();
    e.fornecedor = cboFornecedor->currentText();
    return e;
}

// Checks the entry, writes it, then resets the panel. A refusal or a database error returns early
// with the boxes still filled and the button still enabled, so the user can correct and retry.
void frmDashboard::registra()
{
    const EntradaLancamentoRapido e = entradaLancamento();
    LancamentoRapidoGravado gravado;
    try {
        if (const auto recusa = ConfereLancamentoRapido(ConexaoBanco, CodEmpresaAtual, e)) {
            Mensagem(recusa->mensagem, BotoesMensagem::Ok, recusa->icone, Aviso);
            // foco is the object name of a control inside the panel; if no child has that name,
            // the focus stays where it is.
            if (!recusa->foco.isEmpty())
                if (QWidget* w = ptcLancamentoCaixaDash->findChild<QWidget*>(recusa->foco))
                    w->setFocus();
            return;
        }
        gravado = GravaLancamentoRapido(ConexaoBanco, CodEmpresaAtual, e);
    } catch (const ErroBanco& erro) {
        MostraFalha(u"O lançamento não foi gravado."_s, erro);
        return;
    }
    // The entry is already written here, so a failure to reload the people has its own handler: it
    // only empties the list and must not be reported as a failed posting.
    try {
        CarregaFornecedores(cboFornecedor);
    } catch (const ErroBanco&) {
        cboFornecedor->clear();
    }
    cmdEntrada->setStyleSheet(QString());
    cmdSaida->setStyleSheet(QString());
    lblMovimento->setText(QString());
    // The message uses the number from the snapshot e, which does not depend on what the boxes
    // hold by now.
    if (gravado.documentosIguais > 1)
        Mensagem(u"Existe lançamento em duplicidade sob o Nº Doc. Fiscal: "_s + e.noDoc,
                 BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
    // The next quick entry starts as the first one, its document and person emptied.
    CaixasDocumento documento;
    documento.valor = txtValor;
    documento.noDoc = txtNoDoc;
    documento.serie = txtSerie;
    documento.cfop = txtCfop;
    documento.pessoas = {cboFornecedor};
    IniciaDocumento(documento);
    Mensagem(u"Lançamento Salvo com sucesso!"_s, BotoesMensagem::Ok, IconeMensagem::Informacao,
             Aviso);
    cmdRegistrar->setEnabled(false);
}
