/*
 * Edits how the current company is classified: legal nature, CNAE, kind of activity, start date,
 * capital, instalment plan and, depending on the program, framing and annex or the presumed-profit
 * answers. programa_ decides which boxes show, which codes are looked up and which of two UPDATE
 * statements saves. aoCarregar fills the boxes from the row of empresas, and the two pickers
 * replace a code together with its tool tips. cmdSalvar_Click runs the shared checks, then hands
 * over to gravaTervano or gravaLucroPresumido, and closes the window only when they report a
 * write. tipoGravado_ carries the stored kind of activity from loading to saving.
 */
#include "frmEdClasseEmpresa.h"

#include "FechaEditor.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/ReceitaLucroPresumido.h"
#include "company/comum/RecusaCampo.h"
#include "company/seletores/SeletoresEmpresa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/Centavos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// Shows an amount with two decimals: 1234.5 first becomes "1234.50" and then takes the format
// FormataValor gives it.
QString Valor(double v)
{
    QString texto = QString::number(v, 'f', 2);
    return FormataValor(texto);
}

// The position whose text the stored value holds, the later find prevailing; -1 for none.
int PosicaoPorTrecho(const QString& valor, const QStringList& trechos)
{
    // The loop goes on after a match, so the order of the fragments matters when a value holds
    // more than one. With "ME - " and "EPP - ", the value "EPP - Empresa de pequeno porte" holds
    // only the second and gives 1.
    int posicao = -1;
    for (int i = 0; i < trechos.size(); ++i)
        if (valor.contains(trechos[i], Qt::CaseInsensitive))
            posicao = i;
    return posicao;
}

// The codes stored in tipoatividade, in step with the four entries of TiposAtividade() the list
// shows: position 2 is saved as "SE". Reordering one without the other would save the wrong kind.
const QStringList TiposEditor = {QStringLiteral("IN"), QStringLiteral("CO"), QStringLiteral("SE"),
                                 QStringLiteral("RU")};

// With neither button marked the plan is "NADA", which therefore also stands for optNenhum.
// aoCarregar does the reverse and marks optNenhum for each text other than REFIS and PAES.
QString Parcelamento(const QRadioButton* refis, const QRadioButton* paes)
{
    return refis->isChecked()  ? QStringLiteral("REFIS")
           : paes->isChecked() ? QStringLiteral("PAES")
                               : QStringLiteral("NADA");
}

QCheckBox* Marca(const QString& nome)
{
    auto* c = new QCheckBox;
    c->setObjectName(nome);
    return c;
}

// A label that toggles its check box when clicked (a grey box becomes ticked).
class RotuloMarca : public QLabel {
public:
    RotuloMarca(const QString& nome, const QString& texto, QCheckBox* marca)
        : QLabel(texto), marca_(marca)
    {
        setObjectName(nome);
        setWordWrap(true);
    }

protected:
    // The event is not looked at, so any mouse button toggles the box, and anywhere on the label,
    // wrapped lines included.
    void mousePressEvent(QMouseEvent*) override
    {
        marca_->setCheckState(marca_->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

private:
    // Not owned: the layout makes the box a child of the window, beside this label.
    QCheckBox* marca_;
};

} // namespace

// Gives the value of the tervano column for a CNAE; cmdEmpresa_LocCNAE_Click warns on "I" and "A".
// When a subclass is listed more than once, the row with the lowest codigo counts. Errors are not
// caught here, so the caller needs a try around it.
QString BuscaSituacaoCNAE(const QString& subclasse)
{
    return ValorSQL(ConexaoBanco,
                    QStringLiteral("SELECT tervano FROM cnae WHERE subclasse = ? ORDER BY codigo "
                                   "LIMIT 1"),
                    {subclasse})
        .toString();
}

// The widgets are created for every program, also those it does not show, so the other methods can
// use them without testing for null: aplicaExclusiva, for one, works on the state list even where
// it is hidden.
frmEdClasseEmpresa::frmEdClasseEmpresa(QWidget* parent)
    : Formulario(parent), txtEmpresa_CodNatJur(CaixaMascara(QStringLiteral("txtEmpresa_CodNatJur"),
                                                            6, MascaraNaturezaJuridicaKeyPress)),
      imgNJ(Rotulo(QStringLiteral("imgNJ"), QStringLiteral("(?)"))),
      cmdEmpresa_LocCadNatJur(
          BotaoDeBusca(QStringLiteral("cmdEmpresa_LocCadNatJur"), QStringLiteral("&Localizar..."))),
      txtEmpresa_CNAE(CaixaMascara(QStringLiteral("txtEmpresa_CNAE"), 9, MascaraCNAEKeyPress)),
      imgCNAE(Rotulo(QStringLiteral("imgCNAE"), QStringLiteral("(?)"))),
      cmdEmpresa_LocCNAE(
          BotaoDeBusca(QStringLiteral("cmdEmpresa_LocCNAE"), QStringLiteral("L&ocalizar..."))),
      cboTipoAtividade(Lista(QStringLiteral("cboTipoAtividade"), TiposAtividade().mid(0, 4))),
      cboAnexo(Lista(QStringLiteral("cboAnexo"), ListaAnexos(), true)),
      cboEnquadramento(Lista(
          QStringLiteral("cboEnquadramento"),
          {QStringLiteral("ME - Microempresa"), QStringLiteral("EPP - Empresa de pequeno porte")})),
      cboEnquadramentoE(Lista(
          QStringLiteral("cboEnquadramentoE"),
          {QStringLiteral("ME - Microempresa"), QStringLiteral("EPP - Empresa de pequeno porte"),
           QStringLiteral("Modalidade geral"), QStringLiteral("Nenhuma Delas")})),
      txtInicioAtividade(
          CaixaMascara(QStringLiteral("txtInicioAtividade"), 10, MascaraDataKeyPress)),
      txtCapital(CaixaMascara(QStringLiteral("txtCapital"), 20, MascaraValorKeyPress)),
      txtAtivosExt(CaixaMascara(QStringLiteral("txtAtivosExt"), 20, MascaraValorKeyPress)),
      optPAES(new QRadioButton(QStringLiteral("PAES"))),
      optREFIS(new QRadioButton(QStringLiteral("REFIS"))),
      optNenhum(new QRadioButton(QStringLiteral("NENHUM"))),
      txtRecBrutaAnoAnt(
          CaixaMascara(QStringLiteral("txtRecBrutaAnoAnt"), 18, MascaraValorKeyPress)),
      chkEntFinan(Marca(QStringLiteral("chkEntFinan"))),
      chkLucExterior(Marca(QStringLiteral("chkLucExterior"))),
      chkBenFiscais(Marca(QStringLiteral("chkBenFiscais"))),
      chkFactoring(Marca(QStringLiteral("chkFactoring"))),
      chkImobiliaria(Marca(QStringLiteral("chkImobiliaria"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"))),
      cmdRetornar(Botao(QStringLiteral("cmdRetornar"), QStringLiteral("<< &Retornar"))),
      cmdAvancar(Botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>"))),
      programa_(ProgramaAtual())
{
    setObjectName(QStringLiteral("frmEdClasseEmpresa"));
    // The CNAE code and the revenue keep the caret where it falls when reached.
    for (QLineEdit* caixa : {txtEmpresa_CNAE, txtRecBrutaAnoAnt})
        caixa->findChild<MascaraCaixaTexto*>()->defineSelecionaAoEntrar(false);
    setWindowTitle(QStringLiteral("Varnel - Dados de enquadramento da empresa"));
    optPAES->setObjectName(QStringLiteral("optPAES"));
    optREFIS->setObjectName(QStringLiteral("optREFIS"));
    optNenhum->setObjectName(QStringLiteral("optNenhum"));
    // Tervano's legal-nature code comes from the picker only; the presumed-profit programs take
    // it typed as well, and their save checks it.
    txtEmpresa_CodNatJur->setReadOnly(!ProgramaLucroPresumido(programa_));
    // There the box is the picker's door: Tab reaches it, and a key typed in it (F4 and Down
    // among them) opens the picker.
    if (!ProgramaLucroPresumido(programa_))
        Teclas(txtEmpresa_CodNatJur).teclaAbre([this] { cmdEmpresa_LocCadNatJur->click(); });
    // The list's type is spelled out because the widgets are of different classes, from which C++
    // cannot deduce a common element type.
    for (QWidget* c : std::initializer_list<QWidget*>{
             txtEmpresa_CodNatJur, txtEmpresa_CNAE, cboTipoAtividade, cboAnexo, cboEnquadramento,
             cboEnquadramentoE, txtInicioAtividade, txtCapital})
        PintaObrigatorio(c, true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Titulo(QStringLiteral("lblEmpresa_TituloNatJurCNAE"),
                             QStringLiteral("Dados de classificação da empresa")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("Códigos de enquadramento, atividades restritivas, "
                                            "descrição da atividade segundo o contrato e "
                                            "enquadramento fiscal")));
    auto* campos = new QWidget;
    GradeCampos g(campos);
    g.campo(QStringLiteral("Natureza Jurídica"), txtEmpresa_CodNatJur,
            QStringLiteral("llblEmpresa_NatJur"));
    // The icon and the button share a widget of their own because campo takes one widget per row.
    auto* nj = new QWidget;
    auto* linhaNj = new QHBoxLayout(nj);
    linhaNj->addWidget(imgNJ);
    linhaNj->addWidget(cmdEmpresa_LocCadNatJur);
    g.campo(QString(), nj);
    g.campo(QStringLiteral("Digite ou localize o CNAE"), txtEmpresa_CNAE,
            QStringLiteral("lblEmpresa_CodCNAE"));
    auto* cnae = new QWidget;
    auto* linhaCnae = new QHBoxLayout(cnae);
    linhaCnae->addWidget(imgCNAE);
    linhaCnae->addWidget(cmdEmpresa_LocCNAE);
    g.campo(QString(), cnae);
    g.campo(QStringLiteral("Tipo de atividade"), cboTipoAtividade, QStringLiteral("Label1"));
    const bool lucro = ProgramaLucroPresumido(programa_);
    // The rows are laid out in every program and only hidden in the presumed-profit ones, where
    // gravaLucroPresumido writes constants for the framing. The labels go through fromUtf8 for
    // their accents; the object names are plain ASCII, so fromLatin1 is enough.
    for (auto [rotulo, lista, nome] :
         {std::tuple{"Em que Anexo está a empresa?", cboAnexo, "Label4"},
          std::tuple{"Enquadramento Fiscal", cboEnquadramento, "lblEnquadramento"},
          std::tuple{"Enquadramento Estadual", cboEnquadramentoE, "lblEnquadramentoE"}}) {
        // Tervano's annex and framing; the presumed-profit framing is fixed.
        g.campo(QString::fromUtf8(rotulo), lista, QString::fromLatin1(nome))->setVisible(!lucro);
        // The list is hidden separately, as the call above acts only on what campo returns.
        lista->setVisible(!lucro);
    }
    g.campo(QStringLiteral("Início da atividade"), txtInicioAtividade, QStringLiteral("lblInicio"));
    g.campo(QStringLiteral("Capital social da empresa"), txtCapital, QStringLiteral("lblCapital"));
    g.campo(lucro ? QStringLiteral("Ativos no exterior")
                  : QStringLiteral("Valor em ativos no exterior"),
            txtAtivosExt, QStringLiteral("lblAtivosExt"));
    if (lucro)
        g.campo(QStringLiteral("Receita Bruta Ano Anterior"), txtRecBrutaAnoAnt,
                QStringLiteral("lblRecBrutaAnoAnt"));
    layout->addWidget(campos);
    layout->addWidget(new QLabel(QStringLiteral(" Se esta empresa possui parcelamentos, assinale "
                                                "a opção correspondente ")));
    auto* parcelamentos = new QHBoxLayout;
    // The three buttons become children of the window, and Qt lets only one radio button among
    // siblings be marked, so choosing one clears the others without further code.
    for (QRadioButton* o : {optPAES, optREFIS, optNenhum})
        parcelamentos->addWidget(o);
    layout->addLayout(parcelamentos);
    if (lucro)
        montaLucroPresumido(layout);
    layout->addStretch();
    // Hidden widgets take no room in a Qt layout, so the row shows just the save and close
    // buttons.
    cmdRetornar->hide();
    cmdAvancar->hide();
    layout->addLayout(LinhaBotoes({cmdRetornar, cmdAvancar, cmdSalvar, cmdFechar}));

    connect(cmdEmpresa_LocCNAE, &QPushButton::clicked, this,
            &frmEdClasseEmpresa::cmdEmpresa_LocCNAE_Click);
    connect(cmdEmpresa_LocCadNatJur, &QPushButton::clicked, this,
            &frmEdClasseEmpresa::cmdEmpresa_LocCadNatJur_Click);
    // An emptied code box drops the description its tool tips showed.
    for (auto [caixa, imagem] :
         {std::pair{txtEmpresa_CNAE, imgCNAE}, std::pair{txtEmpresa_CodNatJur, imgNJ}})
        Teclas(caixa).aoSair([caixa, imagem] {
            // The handler holds copies of the two pointers, since the pairs of the loop are gone
            // when it runs. It looks only for an empty box; a box with text keeps its tool tips.
            if (caixa->text().isEmpty()) {
                caixa->setToolTip(QString());
                imagem->setToolTip(QString());
            }
        });
    connect(cmdSalvar, &QPushButton::clicked, this, &frmEdClasseEmpresa::cmdSalvar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaEditor(this); });
}

// A code whose activity is exclusive to the state framing empties and disables that list; the
// value is stored only by "&Salvar".
void frmEdClasseEmpresa::aplicaExclusiva(const QString& cnae, bool escolhida)
{
    Recordset rs;
    // Exactly one row must match: a code that is unknown or listed twice counts as not exclusive.
    rs.open(ConexaoBanco, QStringLiteral("SELECT exclusiva FROM cnae WHERE subclasse = ?"), {cnae});
    if (rs.recordCount() == 1 && rs.field(QStringLiteral("exclusiva")).toBool()) {
        // With no entries the list's current text is empty, and that is what gravaTervano then
        // stores in enquadramentoe.
        cboEnquadramentoE->clear();
        cboEnquadramentoE->setEnabled(false);
        return;
    }
    // escolhida is true for a code just taken from the picker and false for the one loaded with
    // the row; only a picked code opens a list that an earlier exclusive code had closed.
    if (escolhida)
        cboEnquadramentoE->setEnabled(true);
    // Refills a list emptied by an exclusive code and proposes position 2, "Modalidade geral". A
    // list that still has its entries is not touched, so the user's choice survives a change of
    // CNAE.
    if (cboEnquadramentoE->count() == 0) {
        cboEnquadramentoE->addItems({QStringLiteral("ME - Microempresa"),
                                     QStringLiteral("EPP - Empresa de pequeno porte"),
                                     QStringLiteral("Modalidade geral")});
        cboEnquadramentoE->setCurrentIndex(2);
    }
}

// Fills what the programs share first, then branches: the presumed-profit programs load their
// answers and return, while Tervano goes on to the framing and the annex. A database error shows
// its message and leaves the boxes filled so far as they are.
void frmEdClasseEmpresa::aoCarregar()
{
    CentralizaJanela(this);
    try {
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT * FROM empresas WHERE codigo_empresa = ?"),
                {CodEmpresaAtual});
        if (rs.eof())
            return;
        const auto t = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
        const QString parcelamento = t("parcelamento");
        (parcelamento == QLatin1String("REFIS")  ? optREFIS
         : parcelamento == QLatin1String("PAES") ? optPAES
                                                 : optNenhum)
            ->setChecked(true);
        txtAtivosExt->setText(Valor(rs.field(QStringLiteral("ativosext")).toDouble()));
        txtEmpresa_CodNatJur->setText(t("codigo_natjur"));
        // The row holds only the code; its description is looked up to serve as the tool tip of
        // both the box and the icon.
        const QString natureza =
            ValorSQL(ConexaoBanco, QStringLiteral("SELECT descricao FROM cnj WHERE codigo = ?"),
                     {t("codigo_natjur")})
                .toString();
        txtEmpresa_CodNatJur->setToolTip(natureza);
        imgNJ->setToolTip(natureza);
        txtEmpresa_CNAE->setText(t("codigo_cnae"));
        const QString atividade =
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT denominacao FROM cnae WHERE subclasse = ?"),
                     {t("codigo_cnae")})
                .toString();
        txtEmpresa_CNAE->setToolTip(atividade);
        imgCNAE->setToolTip(atividade);
        // The raw code is kept because the list may not offer it, as with "SF" and "PF". In that
        // case indexOf gives -1, the list is left alone and cmdSalvar_Click can write the same
        // code back.
        tipoGravado_ = t("tipoatividade");
        const int tipo = TiposEditor.indexOf(tipoGravado_);
        if (tipo >= 0)
            cboTipoAtividade->setCurrentIndex(tipo);
        const QDate inicio = rs.field(QStringLiteral("inicio_atividade")).toDate();
        txtInicioAtividade->setText(inicio.isValid() ? inicio.toString(QStringLiteral("dd/MM/yyyy"))
                                                     : QString());
        txtCapital->setText(Valor(rs.field(QStringLiteral("capital")).toDouble()));
        if (ProgramaLucroPresumido(programa_)) {
            // The recordset is passed on while it stands at the company's row, so the flags need
            // no second query.
            carregaLucroPresumido(rs);
            txtEmpresa_CodNatJur->setFocus();
            return;
        }
        // Has to run before the framings are chosen: it may empty and disable the state list,
        // which the isEnabled test below respects, and when it refills the list it sets a choice
        // that the stored value must then replace.
        aplicaExclusiva(t("codigo_cnae"), false);
        // A value with neither fragment gives -1, and the list shows no choice.
        const int federal = PosicaoPorTrecho(t("enquadramento"),
                                             {QStringLiteral("ME - "), QStringLiteral("EPP - ")});
        cboEnquadramento->setCurrentIndex(federal);
        if (cboEnquadramentoE->isEnabled()) {
            const int estadual = PosicaoPorTrecho(
                t("enquadramentoe"),
                {QStringLiteral("ME - "), QStringLiteral("EPP - "),
                 QStringLiteral("modalidade geral"), QStringLiteral("nenhuma delas")});
            // Unlike the federal list, a stored text that is not recognised leaves the current
            // choice standing.
            if (estadual >= 0)
                cboEnquadramentoE->setCurrentIndex(estadual);
        }
        const QString anexo = TextoAnexo(t("Anexo").toInt());
        if (!anexo.isEmpty())
            cboAnexo->setCurrentIndex(cboAnexo->findText(anexo));
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
    txtEmpresa_CodNatJur->setFocus();
}

void frmEdClasseEmpresa::cmdEmpresa_LocCadNatJur_Click()
{
    // The picker lives until the method ends, because the node it returns is still read after the
    // choice.
    frmNovaEmpresaLNJ seletor(this);
    if (QTreeWidgetItem* no = EscolheNaturezaJuridica(seletor)) {
        // The key of a legal-nature node has one character before the code, which mid(1) drops:
        // whatever that character is, a key ending in 2062 after it leaves "2062".
        txtEmpresa_CodNatJur->setText(ChaveNo(no).mid(1));
        txtEmpresa_CodNatJur->setToolTip(u' ' + no->text(0));
        imgNJ->setToolTip(u' ' + no->text(0));
        // After a choice the focus goes on to the next code to fill in; a cancelled picker returns
        // it to this box.
        txtEmpresa_CNAE->setFocus();
    } else {
        txtEmpresa_CodNatJur->setFocus();
    }
}

void frmEdClasseEmpresa::cmdEmpresa_LocCNAE_Click()
{
    frmNovaEmpresaLCN seletor(this);
    QTreeWidgetItem* no = EscolheCNAE(seletor);
    if (!no) {
        txtEmpresa_CNAE->setFocus();
        return;
    }
    // The keys of the CNAE nodes carry two characters before the code, where the legal-nature keys
    // carry one.
    const QString codigo = ChaveNo(no).mid(2);
    try {
        // The lookup comes before the box is changed, so an error here leaves the former code in
        // place. Its result only warns: the picked code is taken whatever the user reads in the
        // message.
        const QString situacao = BuscaSituacaoCNAE(codigo);
        if (situacao == QLatin1String("I"))
            Mensagem(QStringLiteral("Este CNAE abrange atividades impeditivas à opção pelo Raziviv "
                                    "Nacional!"),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
        else if (situacao == QLatin1String("A"))
            Mensagem(QStringLiteral("Este CNAE abrange concomitantemente atividades impeditivas e "
                                    "permitidas à opção pelo Raziviv Nacional!"),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
        txtEmpresa_CNAE->setText(codigo);
        txtEmpresa_CNAE->setToolTip(u' ' + no->text(0));
        imgCNAE->setToolTip(u' ' + no->text(0));
        txtEmpresa_CNAE->setFocus();
        // Comes last and with true, since the code is a new choice. An error in it is shown, but
        // the new code already stands in the box.
        aplicaExclusiva(codigo, true);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
}

void frmEdClasseEmpresa::montaLucroPresumido(QVBoxLayout* layout)
{
    auto* respostas = new QWidget;
    GradeCampos g(respostas);
    contribuinte.adiciona(g);
    layout->addWidget(respostas);
    // Each box is paired with a separate label because the text of a QCheckBox does not wrap, and
    // these sentences are long.
    for (auto [marca, nome, texto] :
         {std::tuple{chkEntFinan, "lblEntFinan", "Entidade financeira."},
          std::tuple{chkLucExterior, "lblLucExterior",
                     "Aufere lucros, rendimentos ou ganhos de capital oriundos do exterior."},
          std::tuple{chkBenFiscais, "lblBenFiscais",
                     "Usufrui benefícios fiscais de isenção ou redução do imposto de renda, "
                     "calculados com base no lucro da exploração."},
          std::tuple{chkFactoring, "lblFactoring",
                     "Presta serviço de assessoria creditícia, mercadológica ou gestão de "
                     "crédito (factoring)."},
          std::tuple{chkImobiliaria, "lblImobiliaria",
                     "É imobiliária de construção, incorporação, compra e venda de imóveis que "
                     "tenham registro de custo orçado, nos termos das normas aplicáveis a essas "
                     "atividades."}}) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(marca);
        // The stretch of 1 gives the label all the width the box leaves, which is what it wraps
        // in.
        linha->addWidget(
            new RotuloMarca(QString::fromLatin1(nome), QString::fromUtf8(texto), marca), 1);
        layout->addLayout(linha);
    }
}

// The answers and flags, and the revenue of the year before as the December row of the
// revenue history holds it (the box keeps its text when there is none).
void frmEdClasseEmpresa::carregaLucroPresumido(const Recordset& rs)
{
    const auto marcada = [&rs](const char* coluna) {
        return rs.field(QString::fromLatin1(coluna)).toBool();
    };
    // The answers are passed in the order IPI, ICMS, ISS; three plain booleans would let a swap go
    // unnoticed by the compiler.
    contribuinte.mostra(marcada("ipi"), marcada("icms"), marcada("iss"));
    // Loaded during 2024, this asks for December 2023. If that month has several rows, the one
    // with the lowest codigo is taken.
    const QVariant vendas =
        ValorSQL(ConexaoBanco,
                 QStringLiteral("SELECT vendas FROM histfat WHERE codempresa = ? AND Year(data) = "
                                "? AND Month(data) = 12 ORDER BY codigo LIMIT 1"),
                 {CodEmpresaAtual, QDate::currentDate().year() - 1});
    // A missing row and a null amount both leave the box alone. Showing them as zero would put
    // text in it, and gravaLucroPresumido, which asks for the revenue only when the box is empty,
    // would take that as an answer.
    if (vendas.isValid() && !vendas.isNull())
        txtRecBrutaAnoAnt->setText(Valor(vendas.toDouble()));
    // The same five columns are written by gravaLucroPresumido, so a flag added here needs its
    // place there too.
    for (auto [marca, coluna] :
         {std::pair{chkEntFinan, "EntidadeFinan"}, std::pair{chkLucExterior, "LucExterior"},
          std::pair{chkBenFiscais, "BenFiscais"}, std::pair{chkFactoring, "Factoring"},
          std::pair{chkImobiliaria, "Imobiliaria"}})
        marca->setChecked(marcada(coluna));
}

// The checks every program makes of the codes and the kind of activity, in order: Tervano and
// Brevant require a legal nature the table knows, Orlumo a CNAE the table knows.
bool frmEdClasseEmpresa::confereCodigosETipo()
{
    const auto exclamacao = IconeMensagem::Exclamacao;
    // True when at least one row has the code. A database error passes through to the catch in
    // cmdSalvar_Click, so the method must be called inside its try.
    const auto existe = [](const char* sql, const QString& codigo) {
        return ValorSQL(ConexaoBanco, QString::fromLatin1(sql), {codigo}).toInt() > 0;
    };
    // Each code is tested for being empty before it is looked up, which gives the user the fitting
    // message and spares a query.
    if (txtEmpresa_CodNatJur->text().isEmpty())
        return RecusaCampo(
            QStringLiteral("Por favor, informe ou selecione o código da natureza jurídica."),
            exclamacao, txtEmpresa_CodNatJur);
    if (programa_ != Programa::Orlumo &&
        !existe("SELECT COUNT(*) FROM cnj WHERE codigo = ?", txtEmpresa_CodNatJur->text()))
        return RecusaCampo(QStringLiteral("O código de natureza jurídica informado não é válido."),
                           exclamacao, txtEmpresa_CodNatJur);
    if (txtEmpresa_CNAE->text().isEmpty())
        return RecusaCampo(
            QStringLiteral("Por favor, informe ou selecione o código nacional de atividade "
                           "econômica."),
            exclamacao, txtEmpresa_CNAE);
    if (programa_ == Programa::Orlumo &&
        !existe("SELECT COUNT(*) FROM cnae WHERE subclasse = ?", txtEmpresa_CNAE->text()))
        return RecusaCampo(
            QStringLiteral("O código nacional de atividade econômica informado não é "
                           "válido."),
            exclamacao, txtEmpresa_CNAE);
    // A non-profit company keeps its kind, which the list does not offer.
    const bool semFins = tipoGravado_ == QLatin1String("SF") || tipoGravado_ == QLatin1String("PF");
    // With no entry chosen, cmdSalvar_Click writes tipoGravado_ back, so only the two stored kinds
    // named above may pass without a choice. Once the user picks an entry, the entry is what gets
    // saved.
    if (cboTipoAtividade->currentIndex() < 0 && !semFins)
        return RecusaCampo(QStringLiteral("Por favor, selecione o tipo de atividade."),
                           IconeMensagem::Informacao, cboTipoAtividade);
    return true;
}

void frmEdClasseEmpresa::cmdSalvar_Click()
{
    const auto informacao = IconeMensagem::Informacao;
    // Stays false when a save method refuses the data without an exception, so that the window
    // remains open on the box in question.
    bool gravado = false;
    // The checks are inside the try as well, because they query the tables of codes.
    try {
        if (!confereCodigosETipo())
            return;
        const QDate inicio = LeDataDigitada(txtInicioAtividade->text());
        if (!inicio.isValid()) {
            RecusaCampo(QStringLiteral("A data de início da atividade informada não é válida."),
                        informacao, txtInicioAtividade);
            return;
        }
        // The start date may be today; from tomorrow on it is refused.
        if (inicio > QDate::currentDate()) {
            RecusaCampo(
                QStringLiteral("A data de início da atividade da empresa deve ser anterior à "
                               "data atual."),
                informacao, txtInicioAtividade);
            return;
        }
        // The position in the list is turned into the stored code; without a choice the code read
        // at loading is kept, which confereCodigosETipo has allowed beforehand.
        const QString tipo = cboTipoAtividade->currentIndex() < 0
                                 ? tipoGravado_
                                 : TiposEditor.value(cboTipoAtividade->currentIndex());
        gravado = ProgramaLucroPresumido(programa_) ? gravaLucroPresumido(inicio, tipo)
                                                    : gravaTervano(inicio, tipo);
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível gravar o enquadramento: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        return;
    }
    if (gravado)
        FechaEditor(this);
}

bool frmEdClasseEmpresa::gravaTervano(const QDate& inicio, const QString& tipo)
{
    const double capital = ValorDaCaixa(txtCapital), ativos = ValorDaCaixa(txtAtivosExt);
    // Both amounts go through this call with the names of their columns before the statement runs;
    // an amount added to the UPDATE belongs in this list too.
    ExigeNumerosNosCampos(
        {{QStringLiteral("ativosext"), ativos}, {QStringLiteral("capital"), capital}});
    const int anexo = NumeroAnexo(cboAnexo->currentText());
    // The annex is bound twice, once for the test and once for the value: 3 stores 3, while 0
    // keeps what the column already holds. The values follow the order of the question marks, so a
    // new column has to be added in both places.
    ExecutaSQL(ConexaoBanco,
               QStringLiteral("UPDATE empresas SET parcelamento = ?, ativosext = ?, capital = ?, "
                              "codigo_natjur = ?, codigo_cnae = ?, enquadramento = ?, "
                              "enquadramentoe = ?, inicio_atividade = ?, tipoatividade = ?, "
                              "Anexo = CASE WHEN ? = 0 THEN Anexo ELSE ? END WHERE "
                              "codigo_empresa = ?"),
               {Parcelamento(optREFIS, optPAES), ativos, capital, txtEmpresa_CodNatJur->text(),
                txtEmpresa_CNAE->text(), cboEnquadramento->currentText(),
                cboEnquadramentoE->currentText(), inicio, tipo, anexo, anexo, CodEmpresaAtual});
    // There is no refusal on this path: a failed write leaves as an exception and never reaches
    // this line.
    return true;
}

// The revenue of the year before against the presumed-profit limit (in cents): above it the
// user may go on, and the company leaves the regime.
bool frmEdClasseEmpresa::gravaLucroPresumido(const QDate& inicio, const QString& tipo)
{
    // The start date decides whether last year's revenue is required: with zero months of activity
    // an empty box is accepted.
    const int meses = MesesAtividadeAnoAnterior(inicio);
    QString receita = txtRecBrutaAnoAnt->text();
    if (meses > 0 && receita.isEmpty())
        return RecusaCampo(QStringLiteral("É necessário informar a receita bruta do ano anterior."),
                           IconeMensagem::Exclamacao, txtRecBrutaAnoAnt);
    const double valorReceita = ValorDaCaixa(txtRecBrutaAnoAnt);
    ExigeNumerosNosCampos({{QStringLiteral("RecBrutAnoAnt"), valorReceita}});
    // The limit depends on the months of activity, and the amount is compared in cents, so that
    // fractions of a double do not decide a case at the edge.
    const bool lp = !ReceitaAcimaDoLimiteLP(Centavos(valorReceita), meses);
    // The question appears only above the limit, as && skips it otherwise. An answer other than
    // Sim cancels the save and returns to the revenue box; Sim goes on with lp false, which is
    // then stored in the LP column.
    if (!lp && Mensagem(QStringLiteral("Devido a receita bruta do ano anterior ser maior do que "
                                       "R$ 4.000.000,00 por mês, \resta empresa não poderá ser "
                                       "enquadrada na modalidade de Brevant!\rDeseja continuar "
                                       "mesmo assim?"),
                        BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                        QStringLiteral("Varnel")) != RespostaMensagem::Sim) {
        txtRecBrutaAnoAnt->setFocus();
        return false;
    }
    const double capital = ValorDaCaixa(txtCapital), ativos = ValorDaCaixa(txtAtivosExt);
    ExigeNumerosNosCampos(
        {{QStringLiteral("ativosext"), ativos}, {QStringLiteral("capital"), capital}});
    // The two framing columns get constants, since their lists are hidden in these programs, and
    // Anexo is not in the statement, so it keeps its value. Beyond what gravaTervano saves, the
    // revenue, the five flags, the LP result and the three tax answers are written, all in one
    // statement, so none of them is stored without the others.
    ExecutaSQL(ConexaoBanco,
               QStringLiteral("UPDATE empresas SET parcelamento = ?, ativosext = ?, capital = ?, "
                              "codigo_natjur = ?, codigo_cnae = ?, enquadramento = 'Brevant', "
                              "enquadramentoe = 'Nenhuma Delas', inicio_atividade = ?, "
                              "RecBrutAnoAnt = ?, EntidadeFinan = ?, LucExterior = ?, "
                              "BenFiscais = ?, Factoring = ?, Imobiliaria = ?, LP = ?, "
                              "tipoatividade = ?, ipi = ?, icms = ?, iss = ? WHERE "
                              "codigo_empresa = ?"),
               {Parcelamento(optREFIS, optPAES), ativos, capital, txtEmpresa_CodNatJur->text(),
                txtEmpresa_CNAE->text(), inicio, valorReceita, chkEntFinan->isChecked(),
                chkLucExterior->isChecked(), chkBenFiscais->isChecked(), chkFactoring->isChecked(),
                chkImobiliaria->isChecked(), lp, tipo, contribuinte.optIPI_Sim->isChecked(),
                contribuinte.optICMS_Sim->isChecked(), contribuinte.optISS_Sim->isChecked(),
                CodEmpresaAtual});
    return true;
}
