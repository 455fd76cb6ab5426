/*
 * Keeps the compensation records of the current company through a form with three modes: idle, new
 * and loaded. The text of txtCodigo drives it: a code set by the lookup loads its record, and an
 * emptied box returns the form to idle. The box is disabled, so its text changes only by code, and
 * where a change must not start a load its signals are blocked. Saving checks the key boxes, the
 * amount and the dates before it writes, and a save or deletion that succeeds ends in
 * voltaAoVazio().
 */
#include "frmCompensacao.h"

#include "company/cadastros/BuscaCadastro.h"
#include "company/cadastros/RegistrosCadastro.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/numeros/TextoValor.h"
#include "core/programa/EstadoPrograma.h"
#include "invoices/compensacao/Compensacoes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString Hoje()
{
    return QDate::currentDate().toString(u"dd/MM/yyyy"_s);
}

// A filter that keeps only digits, Backspace and, when asked, the comma.
MascaraCaixaTexto::Filtro SoDigitos(bool virgula)
{
    // The filter answers the key itself to let it through and 0 to drop it.
    return [virgula](QLineEdit*, int tecla) {
        const bool digito = tecla >= CodigoTecla::Digito0 && tecla <= CodigoTecla::Digito9;
        return digito || tecla == CodigoTecla::Backspace ||
                       (virgula && tecla == CodigoTecla::Virgula)
                   ? tecla
                   : 0;
    };
}

} // namespace

frmCompensacao::frmCompensacao(QWidget* parent)
    : FormularioDialogo(parent), lblTitulo(Rotulo(u"lblTitulo"_s, u"Compensação"_s)), barra(this)
{
    setObjectName(u"frmCompensacao"_s);
    setWindowTitle(u"Compensação"_s);
    setModal(true);
    const auto caixa = [](const QString& nome, int maximo = 0) {
        auto* c = Nomeado(new QLineEdit, nome);
        if (maximo > 0)
            c->setMaxLength(maximo);
        return c;
    };
    txtCodigo = caixa(u"txtCodigo"_s);
    txtDescricao = caixa(u"txtDescricao"_s);
    txtValorCompensacao = caixa(u"txtValorCompensacao"_s, 18);
    txtCST = caixa(u"txtCST"_s);
    txtCFPS = caixa(u"txtCFPS"_s);
    txtDtaEmissao = caixa(u"txtDtaEmissao"_s, 10);
    txtDtaEntrada = caixa(u"txtDtaEntrada"_s, 10);
    txtNumeroDoc = caixa(u"txtNumeroDoc"_s, 18);
    txtSerie = caixa(u"txtSerie"_s);
    txtSubSerie = caixa(u"txtSubSerie"_s);
    cmdBuscaCodigo = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaCodigo"_s);
    txtCodigo->setEnabled(false);

    auto* grade = new QGridLayout;
    const auto par = [grade](const QString& rotulo, QWidget* w, int linha, int coluna,
                             int largura = 1) {
        // Each logical row takes two grid rows, caption above box: linha 1 uses rows 2 and 3. That
        // is why the lookup button goes to row 1, beside the box of linha 0.
        grade->addWidget(new QLabel(rotulo), 2 * linha, coluna, 1, largura);
        grade->addWidget(w, 2 * linha + 1, coluna, 1, largura);
    };
    par(u"Codigo"_s, txtCodigo, 0, 0);
    grade->addWidget(cmdBuscaCodigo, 1, 1);
    par(u"Descrição"_s, txtDescricao, 0, 2, 3);
    par(u"Valor da Compensação"_s, txtValorCompensacao, 1, 0, 2);
    par(u"CST"_s, txtCST, 1, 2);
    par(u"CFPS"_s, txtCFPS, 1, 3);
    par(u"Data de Emissão"_s, txtDtaEmissao, 2, 0, 2);
    par(u"Data de Entrada"_s, txtDtaEntrada, 2, 2);
    par(u"Número"_s, txtNumeroDoc, 3, 0, 2);
    par(u"Série"_s, txtSerie, 3, 2);
    par(u"Sub-Série"_s, txtSubSerie, 3, 3);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(barra.tlbMenu);
    coluna->addWidget(lblTitulo);
    coluna->addLayout(grade);

    // Entering a date box empties it, and leaving it empty writes today's date, so a blank date
    // does not stay behind. The slashes are added while typing, which is why the filter lets only
    // digits through.
    for (QLineEdit* data : {txtDtaEmissao, txtDtaEntrada}) {
        connect(data, &QLineEdit::textEdited, data, [data] { InsereBarrasData(data); });
        Teclas(data).filtro(SoDigitos(false)).aoEntrar([data] { data->clear(); }).aoSair([data] {
            if (data->text().isEmpty())
                data->setText(Hoje());
        });
    }
    // Only a zero is emptied on entry; another amount stays to be edited. A text that cannot be
    // read is not equal to 0 and stays too.
    Teclas(txtValorCompensacao)
        .filtro(SoDigitos(true))
        .aoEntrar([this] {
            if (LeValorDigitado(txtValorCompensacao->text()) == 0)
                txtValorCompensacao->clear();
        })
        .aoSair([this] {
            if (txtValorCompensacao->text().isEmpty())
                txtValorCompensacao->setText(u"0"_s);
        });
    ConfereValor(txtValorCompensacao);

    // textChanged and not textEdited, since the code arrives through setText(). Setting the text
    // the box already has raises no signal and so loads nothing.
    connect(txtCodigo, &QLineEdit::textChanged, this, Protegido([this] { carregaPorCodigo(); }));
    barra.liga(this, &frmCompensacao::novoClicado, &frmCompensacao::salvaClicado,
               &frmCompensacao::excluiClicado, &frmCompensacao::voltaAoVazio);
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, Protegido([this] {
                CarregaBuscaGenerica(ConexaoBanco,
                                     u"CodCompensacao, Descricao , Compensacao, DtEntrada"_s,
                                     u"CodEmpresa = ?"_s, u"DtEntrada"_s, u"Compensacao"_s,
                                     u"Compensação"_s, TipoBuscaCompensacoes, {CodEmpresaAtual});
                // The lookup hands its choice over in the global CodigoSelecionado; putting it
                // into the box starts the load.
                txtCodigo->setText(CodigoSelecionado);
            }));
    voltaAoVazio();
}

QList<QLineEdit*> frmCompensacao::obrigatorias() const
{
    // txtCodigo is required and highlighted here but missing from dados(), so PreparaCompensacao()
    // never enables it for typing.
    return {txtCodigo,     txtDescricao,  txtValorCompensacao,
            txtDtaEmissao, txtDtaEntrada, txtNumeroDoc};
}

QList<QLineEdit*> frmCompensacao::dados() const
{
    return {txtDescricao,  txtValorCompensacao, txtCST,   txtCFPS,    txtDtaEmissao,
            txtDtaEntrada, txtNumeroDoc,        txtSerie, txtSubSerie};
}

void frmCompensacao::LimpaCompensacao()
{
    for (QLineEdit* c :
         {txtCodigo, txtDescricao, txtCST, txtCFPS, txtNumeroDoc, txtSerie, txtSubSerie})
        c->clear();
    // The amount and the dates go back to usable defaults, not to blanks, so a new record passes
    // their part of the key check untouched.
    txtValorCompensacao->setText(u"0"_s);
    txtDtaEmissao->setText(Hoje());
    txtDtaEntrada->setText(Hoje());
}

void frmCompensacao::PreparaCompensacao(int modo)
{
    // Mode 1 is a new record, 2 the idle form and 3 a loaded record; another number changes
    // nothing. Only mode 2 disables the data boxes and drops the highlight.
    if (modo < 1 || modo > 3)
        return;
    if (modo == 1) {
        const QString codigo = ProximoCodigoCadastro(u"CodCompensacao"_s, u"Compensacao"_s);
        // Without the block, showing the proposed code would run carregaPorCodigo() for a record
        // that is only about to be made.
        const QSignalBlocker bloqueio(txtCodigo);
        txtCodigo->setText(codigo);
    } else if (modo == 2) {
        // Clearing a filled box comes back here through carregaPorCodigo(); by then the box is
        // empty, raises no further signal, and the recursion ends.
        txtCodigo->clear();
    }
    DestacaCaixas(obrigatorias(), modo != 2);
    for (QLineEdit* c : dados())
        c->setEnabled(modo != 2);
}

bool frmCompensacao::VerificaCamposCompensacao() const
{
    for (const QLineEdit* c : obrigatorias())
        if (c->text().isEmpty())
            return false;
    return true;
}

void frmCompensacao::carregaPorCodigo()
{
    const QString codigo = txtCodigo->text();
    if (codigo.isEmpty()) {
        LimpaCompensacao();
        PreparaCompensacao(2);
        return;
    }
    const std::optional<Compensacao> c = LeCadastro(
        [&] { return LeCompensacao(ConexaoBanco, CodEmpresaAtual, codigo.toLongLong()); });
    // Without a record the boxes, the buttons and the mode stay as they were.
    if (!c)
        return;
    txtDescricao->setText(c->descricao);
    // The amount is held in whole cents: 123450 becomes 1234.5 before it is written as text.
    txtValorCompensacao->setText(TextoNumero(double(c->valor) / 100.0));
    txtCST->setText(c->cst);
    txtCFPS->setText(c->cfps);
    txtDtaEmissao->setText(c->emissao.toString(u"dd/MM/yyyy"_s));
    txtDtaEntrada->setText(c->entrada.toString(u"dd/MM/yyyy"_s));
    txtNumeroDoc->setText(c->numeroDoc);
    txtSerie->setText(c->serie);
    txtSubSerie->setText(c->subSerie);
    barra.habilitaRegistro(true);
    // Another record can be looked up only after this one is saved, deleted or cancelled.
    cmdBuscaCodigo->setEnabled(false);
    PreparaCompensacao(3);
}

void frmCompensacao::novoClicado(bool pressionado)
{
    barra.salvar->setEnabled(pressionado);
    barra.cancelar->setEnabled(pressionado);
    cmdBuscaCodigo->setEnabled(!pressionado);
    {
        // Blocked so that emptying the code does not run the load of an empty code in the middle
        // of this change; the mode is set once, below.
        const QSignalBlocker bloqueio(txtCodigo);
        LimpaCompensacao();
    }
    // The next code is read from the table.
    SemFalhaBanco([this, pressionado] { PreparaCompensacao(pressionado ? 1 : 2); });
}

void frmCompensacao::salvaClicado()
{
    // This only asks that the boxes are filled; whether the amount and dates can be read is
    // checked further down.
    if (!VerificaCamposCompensacao()) {
        AvisaCamposChave();
        return;
    }
    Compensacao c;
    c.codigo = txtCodigo->text().toLongLong();
    c.descricao = txtDescricao->text();
    // A text that is no number, or a number the field cannot take, is refused as typed, naming
    // its box.
    if (const std::optional<QString> recusa = RecusaTextoNaColuna(
            u"Compensacao"_s, u"Compensacao"_s, txtValorCompensacao->text(), false)) {
        Mensagem(*recusa, BotoesMensagem::Ok, IconeMensagem::Exclamacao, u"Aviso"_s);
        txtValorCompensacao->setFocus();
        return;
    }
    c.valor = CentavosDaCaixa(txtValorCompensacao);
    c.emissao = QDate::fromString(txtDtaEmissao->text(), u"dd/MM/yyyy"_s);
    c.entrada = QDate::fromString(txtDtaEntrada->text(), u"dd/MM/yyyy"_s);
    // A text that is no real date, such as "31/02/2020", parses to an invalid QDate. The issue
    // date is tested first, so it gets the focus when both are wrong.
    for (const auto& [data, caixa] :
         {std::pair{c.emissao, txtDtaEmissao}, std::pair{c.entrada, txtDtaEntrada}})
        if (!data.isValid()) {
            Mensagem(u"Informe uma data válida (dd/mm/aaaa)."_s, BotoesMensagem::Ok,
                     IconeMensagem::Exclamacao, u"Aviso"_s);
            caixa->setFocus();
            return;
        }
    c.cst = txtCST->text();
    c.cfps = txtCFPS->text();
    c.numeroDoc = txtNumeroDoc->text();
    c.serie = txtSerie->text();
    c.subSerie = txtSubSerie->text();
    CompensacaoGravada g;
    try {
        // The result carries the code really written, which can differ from the one shown, so the
        // message below uses g and not c. On a failure the form keeps what was typed.
        g = GravaCompensacao(ConexaoBanco, CodEmpresaAtual, c);
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return;
    }
    AvisaGravacao(RegistroGravado{g.codigo, g.atualizada});
    voltaAoVazio();
}

void frmCompensacao::excluiClicado()
{
    if (!ConfirmaExclusao())
        return;
    try {
        ExcluiCompensacao(ConexaoBanco, CodEmpresaAtual, txtCodigo->text().toLongLong());
    } catch (const ErroBanco& e) {
        AvisaFalhaCadastro(e);
        return;
    }
    voltaAoVazio();
}

// Idle: "Novo" released, only the lookup at hand, the boxes empty and disabled.
void frmCompensacao::voltaAoVazio()
{
    barra.mostraNovo(false);
    barra.habilitaRegistro(false);
    cmdBuscaCodigo->setEnabled(true);
    // If the box held a code, this runs carregaPorCodigo(), which clears the form and sets mode 2
    // already. The two calls below are needed when it was empty and no signal comes.
    txtCodigo->clear();
    LimpaCompensacao();
    PreparaCompensacao(2);
}
