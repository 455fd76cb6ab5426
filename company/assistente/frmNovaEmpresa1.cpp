/*
 * Gathers the classification of the new company and keeps it in the draft. A legal nature or CNAE
 * code gets its description in one of three ways: Enter in the code box, leaving the box, or
 * choosing from a search tree. A description box is read-only while its text comes from a table
 * and opens for typing when the table lacks the code, so each path has to set that state along
 * with the text. The draft's classification is written only by confere(), once its checks pass;
 * before that, choosing a kind of activity changes just semFins.
 */
#include "AssistenteNovaEmpresa.h"
#include "PaginasTervano.h"
#include "company/comum/Ajuda.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/RecusaCampo.h"
#include "company/seletores/SeletoresEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/buscas/ArvoresReferencia.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

} // namespace

// The members are initialised in the order the class declares them, and the base class first,
// which is why botao() can already be called here.
frmNovaEmpresa1::frmNovaEmpresa1(Programa programa)
    : PaginaAssistente(IdentidadeDaPagina(programa, PapelPagina::Classificacao)),
      txtEmpresa_CodNatJur(
          CaixaMascara(QStringLiteral("txtEmpresa_CodNatJur"), 6, MascaraNaturezaJuridicaKeyPress)),
      txtEmpresa_NatJurExtV(CaixaTexto(QStringLiteral("txtEmpresa_NatJurExtV"))),
      txtEmpresa_CNAE(CaixaMascara(QStringLiteral("txtEmpresa_CNAE"), 9, MascaraCNAEKeyPress)),
      txtEmpresa_CNAEExtV(CaixaTexto(QStringLiteral("txtEmpresa_CNAEExtV"))),
      txtEmpresa_Contrato(new QPlainTextEdit),
      cboTipoAtividade(Lista(QStringLiteral("cboTipoAtividade"), TiposAtividade())),
      cboAnexo(Lista(QStringLiteral("cboAnexo"), ListaAnexos(), true)),
      cboCreditoICMS(
          Lista(QStringLiteral("cboCreditoICMS"), {QStringLiteral("Sim"), QStringLiteral("Não")})),
      cboCreditoIPI(
          Lista(QStringLiteral("cboCreditoIPI"), {QStringLiteral("Sim"), QStringLiteral("Não")})),
      txtCapital(CaixaMascara(QStringLiteral("txtCapital"), 20, MascaraValorKeyPress)),
      txtAtivosExt(CaixaMascara(QStringLiteral("txtAtivosExt"), 20, MascaraValorKeyPress)),
      optNenhum(new QRadioButton(QStringLiteral("NENHUM"))),
      optPAES(new QRadioButton(QStringLiteral("PAES"))),
      optREFIS(new QRadioButton(QStringLiteral("REFIS"))),
      cmdEmpresa_LocCadNatJur(
          BotaoDeBusca(QStringLiteral("cmdEmpresa_LocCadNatJur"), QStringLiteral("&Localizar..."))),
      cmdEmpresa_LocCNAE(
          BotaoDeBusca(QStringLiteral("cmdEmpresa_LocCNAE"), QStringLiteral("L&ocalizar..."))),
      cmdRetornar(botao(QStringLiteral("cmdRetornar"), QStringLiteral("<< &Retornar"),
                        int(BotaoAssistente::Retornar))),
      cmdAvancar(botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"),
                       int(BotaoAssistente::Avancar))),
      cmdManual(Botao(QStringLiteral("cmdManual"), QStringLiteral("Ajuda/Vídeo")))
{
    txtEmpresa_Contrato->setObjectName(QStringLiteral("txtEmpresa_Contrato"));
    optNenhum->setObjectName(QStringLiteral("optNenhum"));
    optPAES->setObjectName(QStringLiteral("optPAES"));
    optREFIS->setObjectName(QStringLiteral("optREFIS"));
    // The descriptions read from their tables only show (and Tab passes over them); the
    // description of a code the table lacks is typed.
    txtEmpresa_NatJurExtV->setReadOnly(true);
    txtEmpresa_CNAEExtV->setReadOnly(true);
    // Position 1 is "Não", the same answer the draft starts with.
    cboCreditoICMS->setCurrentIndex(1);
    cboCreditoIPI->setCurrentIndex(1);
    // The marking is apart from the checks: what stops the page is decided in confere(), not here.
    for (QWidget* c : std::initializer_list<QWidget*>{
             txtEmpresa_CodNatJur, txtEmpresa_NatJurExtV, txtEmpresa_CNAE, txtEmpresa_CNAEExtV,
             txtEmpresa_Contrato, cboTipoAtividade, cboAnexo, cboCreditoICMS, cboCreditoIPI,
             txtCapital})
        PintaObrigatorio(c, true);

    QVBoxLayout* layout = LayoutComTitulo(
        this, QStringLiteral("lblEmpresa_TituloNatJurCNAE"),
        QStringLiteral("Código da natureza jurídica e classificação nacional da atividade "
                       "econômica"),
        QStringLiteral("Códigos de enquadramento, atividades restritivas e descrição da atividade "
                       "segundo o contrato"));
    auto* codigos = new QWidget;
    GradeCampos g(codigos);
    g.campo(QStringLiteral("Código Natureza Jurídica"), txtEmpresa_CodNatJur,
            QStringLiteral("llblEmpresa_NatJur"));
    g.campo(QString(), cmdEmpresa_LocCadNatJur);
    g.campo(QStringLiteral("Natureza jurídica"), txtEmpresa_NatJurExtV,
            QStringLiteral("lblEmpresa_NatJurExt"), true);
    g.campo(QStringLiteral("Digite ou localize o CNAE"), txtEmpresa_CNAE,
            QStringLiteral("lblEmpresa_CodCNAE"), true);
    g.campo(QString(), cmdEmpresa_LocCNAE);
    g.campo(QStringLiteral("Classificação nacional da atividade econômica"), txtEmpresa_CNAEExtV,
            QStringLiteral("lblEmpresa_CNAEExt"), true);
    g.campo(QStringLiteral("Digite a atividade de sua empresa conforme o contrato"),
            txtEmpresa_Contrato, QStringLiteral("lblContrato"), true);
    g.campo(QStringLiteral("Atividade Principal"), cboTipoAtividade, QStringLiteral("Label1"),
            true);
    // The label is kept so that it can be hidden together with its list below.
    QLabel* rotuloAnexo =
        g.campo(QStringLiteral("Em que Anexo está a empresa?"), cboAnexo, QStringLiteral("Label4"));
    g.campo(QStringLiteral("Tem crédito de ICMS?"), cboCreditoICMS, QStringLiteral("Label2"));
    g.campo(QStringLiteral("Tem crédito de IPI?"), cboCreditoIPI, QStringLiteral("Label3"));
    g.campo(QStringLiteral("Capital social da empresa"), txtCapital, QStringLiteral("lblCapital"));
    g.campo(QStringLiteral("Valor em ativos no exterior"), txtAtivosExt,
            QStringLiteral("lblValExterior"));
    layout->addWidget(codigos);
    // The presumed-profit programs have no annex; their last kind reads as a non-profit entity.
    if (ProgramaLucroPresumido(programa)) {
        rotuloAnexo->hide();
        cboAnexo->hide();
        // Only the text of position 4 changes. The draft stores the position, so the last kind
        // stays 4 in every program.
        cboTipoAtividade->setItemText(4, QStringLiteral("Entidade sem Fins Lucrativos"));
    }
    layout->addWidget(Rotulo(QStringLiteral("lblParcelamentos"),
                             QStringLiteral("Se esta empresa possui parcelamentos, assinale a "
                                            "opção correspondente")));
    auto* parcelamentos = new QHBoxLayout;
    for (QRadioButton* o : {optNenhum, optPAES, optREFIS})
        parcelamentos->addWidget(o);
    layout->addLayout(parcelamentos);
    layout->addStretch();
    layout->addLayout(LinhaBotoes({cmdManual, cmdRetornar, cmdAvancar}));

    // The signal activated comes only from a choice by the user, not from a position set by code,
    // so confere() works semFins out again. The draft is updated at once here so that the mark on
    // the capital box follows the choice.
    connect(cboTipoAtividade, &QComboBox::activated, this, [this](int posicao) {
        rascunho().semFins = AtividadeSemFins(posicao);
        PintaObrigatorio(txtCapital, !rascunho().semFins);
    });
    // The Tervano page writes the description found on Enter after one blank and looks the CNAE
    // up again on leaving; the presumed-profit pages show the description of the code left by Tab
    // as Enter does.
    const bool lp = ProgramaLucroPresumido(programa);
    // Enter and leaving the box are separate paths: Enter refuses an unknown code with a message,
    // while leaving the box lets its description be typed.
    Teclas(txtEmpresa_CodNatJur)
        .baixoAbre([this] { cmdEmpresa_LocCadNatJur_Click(); })
        .enter([this, lp] { enterNaturezaJuridica(lp ? QString() : QStringLiteral(" ")); })
        .aoSair([this] {
            // The box also loses the focus when the page is hidden or closed. A lookup at that
            // moment could show a message or move the focus on a page no longer on show.
            if (isVisible())
                saiNaturezaJuridica();
        });
    Teclas(txtEmpresa_CNAE)
        .baixoAbre([this] { cmdEmpresa_LocCNAE_Click(); })
        .enter([this, lp] { enterCNAE(lp ? QString() : QStringLiteral(" ")); })
        .aoSair([this, lp] {
            if (!isVisible())
                return;
            // The presumed-profit pages ignore whether the code was found, so the focus goes where
            // the user was taking it. In Tervano, saiCNAE() uses the answer to send the focus to
            // the description.
            if (lp)
                descricaoCNAE();
            else
                saiCNAE();
        });
    // A plain text box would otherwise insert a tab character and hold the focus.
    txtEmpresa_Contrato->setTabChangesFocus(true);
    Teclas(txtEmpresa_Contrato).selecionaAoEntrar();
    // The descriptions are long: they show their start, however the focus passed.
    for (QLineEdit* descricao : {txtEmpresa_NatJurExtV, txtEmpresa_CNAEExtV})
        Teclas(descricao).mostraInicio();
    // "S" answers "Sim", "N" "Não".
    for (QComboBox* credito : {cboCreditoICMS, cboCreditoIPI})
        Teclas(credito).procuraPorNome();
    connect(cmdEmpresa_LocCadNatJur, &QPushButton::clicked, this,
            &frmNovaEmpresa1::cmdEmpresa_LocCadNatJur_Click);
    connect(cmdEmpresa_LocCNAE, &QPushButton::clicked, this,
            &frmNovaEmpresa1::cmdEmpresa_LocCNAE_Click);
    connect(cmdManual, &QPushButton::clicked, this,
            [] { MostraAjuda(QStringLiteral("Incluir Empresa")); });
}

namespace {

// A description that became shown only as its code was left by Tab, which was taking the focus
// to it: the focus goes on past it.
void PassaDescricao(QLineEdit* descricao)
{
    // The code box is still losing the focus when this is called, so the test waits for the event
    // loop, when the focus has settled. A description open for typing keeps the focus, and so does
    // another box the user clicked. With descricao as the context, the call is dropped if the box
    // is destroyed first.
    QTimer::singleShot(0, descricao, [descricao] {
        if (descricao->isReadOnly() && descricao->hasFocus())
            AvancaFoco(descricao);
    });
}

} // namespace

// Coming back to a page already filled in leaves the focus alone.
void frmNovaEmpresa1::aoMostrar()
{
    if (txtEmpresa_CodNatJur->text().isEmpty())
        txtEmpresa_CodNatJur->setFocus();
}

// Enter on a code found once in its table: the description after antes, shown only, and the
// focus on the box that follows. False when the code is not found once or the lookup failed
// (the failure shown then).
bool frmNovaEmpresa1::enterCodigo(const QString& sql, QLineEdit* codigo, QLineEdit* descricao,
                                  const QString& antes, QWidget* seguinte, bool& falhou)
{
    // The result false covers both a missing code and a failed lookup; falhou tells them apart, so
    // that a database error is not also reported as an invalid code.
    falhou = false;
    try {
        Recordset rs;
        // The statement must take the code as its one parameter and have the description as its
        // first column, which is read by position below.
        rs.open(ConexaoBanco, sql, {codigo->text()});
        // Zero rows and several rows are refused alike, and the description box is left as it was.
        if (rs.recordCount() != 1)
            return false;
        descricao->setReadOnly(true);
        descricao->setText(antes + rs.field(0).toString());
        // The description is in place before the focus moves, because moving it fires the code
        // box's leaving handler, which may look the code up again.
        seguinte->setFocus(Qt::TabFocusReason);
        return true;
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        falhou = true;
        return false;
    }
}

// A CNAE code that is not found gives no message. A found one leaves the focus on the activity
// text in every program, so the next typed text never overwrites the description.
void frmNovaEmpresa1::enterCNAE(const QString& antes)
{
    // The flag is needed only for the call: the failure has been shown by then, and a missing code
    // stays silent here.
    bool falhou = false;
    if (!txtEmpresa_CNAE->text().isEmpty())
        enterCodigo(QStringLiteral("SELECT denominacao FROM cnae WHERE subclasse = ?"),
                    txtEmpresa_CNAE, txtEmpresa_CNAEExtV, antes, txtEmpresa_Contrato, falhou);
}

void frmNovaEmpresa1::enterNaturezaJuridica(const QString& antes)
{
    bool falhou = false;
    // A description found in the table shows and is passed over by the Tabs that follow.
    txtEmpresa_NatJurExtV->setReadOnly(true);
    // The order of the tests matters. An empty box returns before any query, and falhou is read
    // only after enterCodigo() has set it. What remains is a code that was looked up and not found
    // once, the one case for the message.
    if (txtEmpresa_CodNatJur->text().isEmpty() ||
        enterCodigo(QStringLiteral("SELECT descricao FROM cnj WHERE codigo = ?"),
                    txtEmpresa_CodNatJur, txtEmpresa_NatJurExtV, antes, txtEmpresa_CNAE, falhou) ||
        falhou)
        return;
    Mensagem(QStringLiteral("O código da natureza jurídica informado não é válido."),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
    // The rejected code stays in its box to be corrected; just the description is emptied.
    txtEmpresa_NatJurExtV->clear();
    txtEmpresa_CodNatJur->setFocus();
}

// Clearing comes first, so the description of an earlier code cannot stay beside a new one if the
// lookup finds nothing or fails. After a database error the result is false as well, and the box
// keeps the read-only state it had.
bool frmNovaEmpresa1::descricaoCNAE()
{
    txtEmpresa_CNAEExtV->clear();
    if (txtEmpresa_CNAE->text().isEmpty())
        return false;
    try {
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT denominacao FROM cnae WHERE subclasse = ?"),
                {txtEmpresa_CNAE->text()});
        // The description of the table only shows; a code it lacks has its description typed.
        txtEmpresa_CNAEExtV->setReadOnly(rs.recordCount() == 1);
        if (rs.recordCount() == 1) {
            txtEmpresa_CNAEExtV->setText(rs.text(QStringLiteral("denominacao")));
            return true;
        }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
    return false;
}

// A code typed by hand is looked up; an unknown one asks for its description.
void frmNovaEmpresa1::saiCNAE()
{
    if (txtEmpresa_CNAE->text().isEmpty()) {
        txtEmpresa_CNAEExtV->clear();
        return;
    }
    // When false comes back the description takes the focus to be typed. When the code was found,
    // Tab may be about to land on a box that only shows, so the focus is passed on.
    if (!descricaoCNAE())
        txtEmpresa_CNAEExtV->setFocus();
    else
        PassaDescricao(txtEmpresa_CNAEExtV);
}

void frmNovaEmpresa1::saiNaturezaJuridica()
{
    // This copy is tested again at the end of the method, where reading its first character needs
    // a text that is not empty; the early return below ensures that.
    const QString codigo = txtEmpresa_CodNatJur->text();
    if (codigo.isEmpty()) {
        txtEmpresa_NatJurExtV->setReadOnly(true);
        txtEmpresa_NatJurExtV->clear();
        return;
    }
    try {
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT descricao FROM cnj WHERE codigo = ?"),
                {codigo});
        // One row is enough here, and with several the first is shown, whereas Enter demands
        // exactly one.
        txtEmpresa_NatJurExtV->setReadOnly(!rs.eof());
        if (rs.eof()) {
            txtEmpresa_NatJurExtV->clear();
            txtEmpresa_NatJurExtV->setFocus();
        } else {
            txtEmpresa_NatJurExtV->setText(rs.text(QStringLiteral("descricao")));
            // Only a found description is passed over; in the other branch the focus has to stay
            // so that the text can be typed.
            PassaDescricao(txtEmpresa_NatJurExtV);
        }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
    // No legal nature has a check digit 0 after the hyphen or begins with 6 to 9.
    if (codigo.mid(4, 1) == QLatin1String("0") ||
        (codigo.at(0).isDigit() && codigo.at(0).digitValue() > 5))
        txtEmpresa_CodNatJur->clear();
}

void frmNovaEmpresa1::cmdEmpresa_LocCadNatJur_Click()
{
    // The node chosen is read while the selector is still in scope, so its texts are copied into
    // the boxes before the method ends.
    frmNovaEmpresaLNJ seletor(this);
    if (QTreeWidgetItem* no = EscolheNaturezaJuridica(seletor)) {
        // The first character of the node's key is not part of the code and is dropped.
        txtEmpresa_CodNatJur->setText(ChaveNo(no).mid(1));
        txtEmpresa_NatJurExtV->setReadOnly(true);
        // The cut at 8 fits a code of five characters and a separator of three: "206-2 -
        // Sociedade" gives "Sociedade". A code of another length would need another number.
        txtEmpresa_NatJurExtV->setText(no->text(0).mid(8));
        txtEmpresa_CNAE->setFocus();
    } else {
        // Without a choice both boxes keep their texts and the focus returns to the code.
        txtEmpresa_CodNatJur->setFocus();
    }
}

void frmNovaEmpresa1::cmdEmpresa_LocCNAE_Click()
{
    frmNovaEmpresaLCN seletor(this);
    if (QTreeWidgetItem* no = EscolheCNAE(seletor)) {
        // Here the key carries two characters before the code, against one in the legal nature
        // tree.
        txtEmpresa_CNAE->setText(ChaveNo(no).mid(2));
        const QString texto = no->text(0);
        txtEmpresa_CNAEExtV->setReadOnly(true);
        // The text is cut after the first " - ", so it must contain one. In "4711-3/02 - Comércio"
        // the separator is at 9, the cut at 12, and the box gets " Comércio". A later " - " stays
        // in the description. The leading blank is put in for every program, unlike the one
        // written on Enter.
        txtEmpresa_CNAEExtV->setText(QStringLiteral(" ") +
                                     texto.mid(texto.indexOf(QStringLiteral(" - ")) + 3).trimmed());
        txtEmpresa_Contrato->setFocus();
    } else {
        txtEmpresa_CNAE->setFocus();
    }
}

// The checks go down the page and the first that fails ends the method, so the user sees one
// message at a time and the draft's classification keeps its former values.
bool frmNovaEmpresa1::confere()
{
    const auto exclamacao = IconeMensagem::Exclamacao;
    if (txtEmpresa_CodNatJur->text().isEmpty())
        return RecusaCampo(QStringLiteral("Por favor, informe ou selecione o código da natureza "
                                          "jurídica."),
                           exclamacao, txtEmpresa_CodNatJur);
    // Only the length is tested: "206-2" has 5 characters and passes, "206-" has 4 and does not.
    // Whether the table has the code is not asked, since an unknown one may have a typed
    // description.
    if (txtEmpresa_CodNatJur->text().size() < 5)
        return RecusaCampo(QStringLiteral("O código de natureza jurídica informado não é válido."),
                           exclamacao, txtEmpresa_CodNatJur);
    if (txtEmpresa_CNAE->text().isEmpty())
        return RecusaCampo(QStringLiteral("Por favor, informe ou selecione o código nacional de "
                                          "atividade econômica."),
                           exclamacao, txtEmpresa_CNAE);
    // A whole code such as "4711-3/02" has 9 characters with its punctuation, so one still being
    // typed is refused.
    if (txtEmpresa_CNAE->text().size() < 9)
        return RecusaCampo(QStringLiteral("O código CNAE informado não é válido."), exclamacao,
                           nullptr);
    if (cboTipoAtividade->currentIndex() < 0)
        return RecusaCampo(QStringLiteral("Por favor, selecione o tipo de atividade."),
                           IconeMensagem::Informacao, cboTipoAtividade);
    // isHidden() is true only after an explicit hide(), as done for presumed profit, so the check
    // does not depend on the page being on screen. Comparing the text refuses an entry that is not
    // in the list: "anexo i" does not match "Anexo I".
    if (!cboAnexo->isHidden() && cboAnexo->findText(cboAnexo->currentText()) < 0)
        return RecusaCampo(QStringLiteral("Por favor, selecione o anexo da empresa."),
                           IconeMensagem::Informacao, nullptr);

    // This is a reference into the wizard's draft, so each assignment takes effect at once; a new
    // check belongs above this point. Codes and amounts are kept with their masks.
    ClassificacaoNovaEmpresa& c = rascunho().classificacao;
    c.codNatJur = txtEmpresa_CodNatJur->text();
    c.natJur = txtEmpresa_NatJurExtV->text();
    c.cnae = txtEmpresa_CNAE->text();
    c.descCnae = txtEmpresa_CNAEExtV->text();
    c.contrato = txtEmpresa_Contrato->toPlainText();
    c.tipoAtividade = cboTipoAtividade->currentIndex();
    c.anexo = cboAnexo->currentText();
    c.creditoIcms = cboCreditoICMS->currentText();
    c.creditoIpi = cboCreditoIPI->currentText();
    c.capital = txtCapital->text();
    c.ativosExt = txtAtivosExt->text();
    // optNenhum is not consulted: choosing it and choosing nothing both give "NADA".
    c.parcelamento = optREFIS->isChecked()  ? QStringLiteral("REFIS")
                     : optPAES->isChecked() ? QStringLiteral("PAES")
                                            : QStringLiteral("NADA");
    // Worked out again from the position just stored, so that semFins and tipoAtividade agree when
    // the page is left, even if the list was set by code.
    rascunho().semFins = AtividadeSemFins(c.tipoAtividade);
    return true;
}
