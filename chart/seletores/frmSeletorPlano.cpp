/*
 * Offers the company's chart and its most-used accounts in a modal window, and applies the same
 * refusals to codes typed outside it. A table of named members gives each picker its size, its
 * refused accounts and its way of closing. The window fills its trees on activation, and Enter or
 * a double click checks the current line and stores the choice, which the caller reads after exec
 * returns. A typed code needs no window: it is looked up in planoLPSS and tested against the list
 * of the picker named by the caller.
 */
#include "frmSeletorPlano.h"

#include "ArvoreContas.h"
#include "chart/apoio/JanelasApoio.h"
#include "chart/plano/ArvorePlano.h"
#include "chart/plano/MensagensPlano.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Divides the table's measures into pixels: a width of 8775 becomes 585.
constexpr int TwipsPixel = 15;

// Refused by every picker. The codes are compared as whole texts with the code of a line, so an
// entry has to be written exactly as the labels write it.
const QStringList& Protegidas()
{
    static const QStringList c{QStringLiteral("4.1.1.1.6"), QStringLiteral("2.4.6.1.1")};
    return c;
}

struct Membro {
    const char16_t* nome;
    bool caixa;      // refuses the cash account too
    bool descarrega; // closes after a choice
    // Width, height, tree height and list height, in this order; ConfiguracaoDoSeletor reads them
    // by position.
    int tervano[4];
    int presumido[4]; // all 0: not in Brevant and Orlumo
};

// Client area and heights of the chart tree and of the most-used list, in twips.
constexpr Membro Membros[] = {
    {u"frmPlanoDAlt", false, true, {8775, 7815, 3975, 2655}, {8775, 8175, 3975, 3135}},
    {u"frmPlanoCAlt", false, true, {8955, 8115, 3975, 3015}, {8775, 8070, 3975, 3135}},
    {u"frmPlanoD", false, false, {11745, 7545, 3855, 2655}, {11835, 7275, 3495, 2895}},
    {u"frmPlanoC", false, false, {12330, 7260, 3255, 3015}, {12465, 7305, 3375, 3015}},
    {u"frmPlano1", true, false, {10755, 7395, 3615, 2775}, {10800, 7395, 3735, 2775}},
    {u"frmPlano2", false, false, {8910, 8070, 3975, 3015}, {8775, 8295, 3975, 3135}},
    {u"frmPlanoDash", true, true, {10575, 7230, 3615, 2775}, {0, 0, 0, 0}},
    // The XML import complement's pickers, one design for the debit and the credit account.
    {u"frmXMLPlanoD", false, true, {11745, 7545, 3855, 2655}, {11745, 7545, 3855, 2655}},
    {u"frmXMLPlanoC", false, true, {11745, 7545, 3855, 2655}, {11745, 7545, 3855, 2655}},
};

void MensagemGrupo()
{
    Mensagem(QStringLiteral("Este código pertence a um grupo de contas, e não a uma conta.\r"
                            "Selecione a conta adequada."),
             BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
}

} // namespace

// Leaves out the same members for which ConfiguracaoDoSeletor gives nothing: outside Tervano, a
// member whose first measure is 0, such as frmPlanoDash. The two tests have to stay in step, or a
// listed name would have no configuration.
QStringList NomesSeletoresPlano(Programa programa)
{
    QStringList nomes;
    for (const Membro& m : Membros)
        if (programa == Programa::Tervano || m.presumido[0] != 0)
            nomes << QString::fromUtf16(m.nome);
    return nomes;
}

std::optional<ConfiguracaoSeletor> ConfiguracaoDoSeletor(const QString& nome, Programa programa)
{
    const bool presumido = programa != Programa::Tervano;
    for (const Membro& m : Membros) {
        if (QString::fromUtf16(m.nome) != nome)
            continue;
        const int* t = presumido ? m.presumido : m.tervano;
        // The width alone marks a member as absent from the program, so a real member needs a
        // nonzero one.
        if (t[0] == 0)
            return std::nullopt;
        ConfiguracaoSeletor c;
        c.nome = nome;
        const bool painel = nome == QLatin1String("frmPlanoDash");
        c.titulo = painel ? QStringLiteral("Plano de Contas")
                   : presumido && nome == QLatin1String("frmPlanoDAlt")
                       ? QString()
                       : QStringLiteral("Localizando conta");
        c.recusadas = Protegidas();
        // Added to the common list, not put in its place: frmPlano1 refuses three accounts,
        // frmPlanoD two.
        if (m.caixa)
            c.recusadas.prepend(QStringLiteral("1.1.1.1.1"));
        c.descarregaAposEscolha = m.descarrega;
        c.redimensionavel = painel;
        c.largura = t[0];
        c.altura = t[1];
        c.alturaArvore = t[2];
        c.alturaLista = t[3];
        return c;
    }
    return std::nullopt;
}

frmSeletorPlano::frmSeletorPlano(const ConfiguracaoSeletor& configuracao, QWidget* parent)
    : FormularioDialogo(parent), trvPlanos(Nomeado(new ArvoreContas, QStringLiteral("trvPlanos"))),
      Label1(Rotulo(QStringLiteral("Label1"), QStringLiteral("Contas mais utilizadas"))),
      trvPlanosTop(Nomeado(new ArvoreContas, QStringLiteral("trvPlanosTop"))),
      configuracao_(configuracao)
{
    // EscolheConta finds a kept picker among the caller's children by this name, so it has to be
    // the name the picker is opened by.
    setObjectName(configuracao.nome);
    setWindowTitle(configuracao.titulo);
    const QFont tahoma(QStringLiteral("Tahoma"));
    for (QTreeWidget* lista : {trvPlanos, trvPlanosTop}) {
        lista->setHeaderHidden(true);
        lista->setFont(tahoma);
        // Enter takes the account under the cursor; Tab goes to the other list, as it goes on
        // from every control.
        Teclas(lista).enter([this, lista] { escolhe(lista); });
        // The list is handed over because escolhe tells a group from an account differently in
        // each of the two.
        connect(lista, &QTreeWidget::itemDoubleClicked, this, [this, lista] { escolhe(lista); });
    }
    Label1->setFont(tahoma);
    trvPlanosTop->setRootIsDecorated(false);
    trvPlanos->setMinimumHeight(configuracao.alturaArvore / TwipsPixel);
    trvPlanosTop->setMinimumHeight(configuracao.alturaLista / TwipsPixel);
    auto* layout = new QVBoxLayout(this);
    // The table's heights serve as stretch factors too, so the tree and the list share the spare
    // height in the proportion of their designed sizes.
    layout->addWidget(trvPlanos, configuracao.alturaArvore);
    layout->addWidget(Label1);
    layout->addWidget(trvPlanosTop, configuracao.alturaLista);
    const QSize tamanho(configuracao.largura / TwipsPixel, configuracao.altura / TwipsPixel);
    if (configuracao.redimensionavel)
        resize(tamanho);
    else
        setFixedSize(tamanho);
}

void frmSeletorPlano::showEvent(QShowEvent* e)
{
    // Without this, closing a kept picker with Esc would hand back the account chosen at its
    // previous opening.
    escolha_.reset();
    // Each opening starts a new type-ahead search, even on a picker kept from the last one.
    for (QTreeWidget* lista : {trvPlanos, trvPlanosTop}) {
        QTreeWidgetItem* atual = lista->currentItem();
        lista->keyboardSearch(QString());
        lista->setCurrentItem(atual);
    }
    FormularioDialogo::showEvent(e);
}

void frmSeletorPlano::procura(const QString& codigo)
{
    // Stored even while the tree is empty: the caller searches before the window is shown, and
    // aoAtivar repeats the search with this text.
    procura_ = codigo.trimmed();
    if (procura_.isEmpty() || trvPlanos->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* achado = nullptr;
    // An equal code ends the walk, while the first code that merely begins with the text is kept
    // as second best. So "4.2.2.1.1" selects that account even if 4.2.2.1.10 stands above it, and
    // "4.2" selects the first line beginning so when no line is exactly "4.2".
    for (QTreeWidgetItemIterator it(trvPlanos); *it; ++it) {
        const QString codigoLinha = SeparaRotulo((*it)->text(0)).codigo;
        if (codigoLinha == procura_) {
            achado = *it;
            break;
        }
        if (!achado && codigoLinha.startsWith(procura_))
            achado = *it;
    }
    // With no match the current line stays as it was.
    if (!achado)
        return;
    // Opens every level above the line, so that it can be seen in a collapsed tree.
    for (QTreeWidgetItem* pai = achado->parent(); pai; pai = pai->parent())
        pai->setExpanded(true);
    trvPlanos->setCurrentItem(achado);
    trvPlanos->scrollToItem(achado);
}

void frmSeletorPlano::aoAtivar()
{
    QApplication::processEvents();
    // A picker kept from an earlier opening has its trees: the keys go to the chart again.
    if (trvPlanos->topLevelItemCount() > 0) {
        procura(procura_);
        trvPlanos->setFocus();
        return;
    }
    const RegimePlano regime = RegimeAtual();
    OpcoesArvorePlano o;
    o.regime = regime;
    o.variante = VarianteAtual();
    o.empresa = CodEmpresaAtual;
    o.corGrupoProprio = false;
    o.nomesEmpresa = regime.presumido;
    try {
        // If LeArvorePlano fails, the tree stays empty and the next activation reads again. If
        // only the most-used list fails, the chart is already filled and usable, and the list
        // isn't read again while the tree has lines.
        PreencheArvorePlano(trvPlanos, LeArvorePlano(ConexaoBanco, o));
        trvPlanosTop->clear();
        for (const NoPlano& no :
             LeContasMaisUtilizadas(ConexaoBanco, regime, o.variante, CodEmpresaAtual))
            trvPlanosTop->addTopLevelItem(ItemDoNo(no));
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
    }
    // Carries out the search that procura could only store while the tree was empty.
    procura(procura_);
    trvPlanos->setFocus();
}

bool frmSeletorPlano::aoDescarregar()
{
    // An empty tree is what makes aoAtivar read the chart afresh if the window is shown again.
    trvPlanos->clear();
    trvPlanosTop->clear();
    return true;
}

void frmSeletorPlano::escolhe(QTreeWidget* lista)
{
    QTreeWidgetItem* linha = lista->currentItem();
    if (!linha)
        return;
    const PartesRotulo partes = SeparaRotulo(linha->text(0));
    const std::optional<NiveisConta> n = NiveisDoCodigo(partes.codigo);
    // In the chart tree the node's key tells the level, and only keys beginning with "N5" are
    // accounts. The most-used list is judged by the code itself, and a code that can't be split
    // into levels counts as a group.
    const bool grupo = lista == trvPlanos ? !ChaveDoItem(linha).startsWith(QLatin1String("N5"))
                                          : (!n || !EhConta(*n));
    if (grupo) {
        MensagemGrupo();
        return;
    }
    if (configuracao_.recusadas.contains(partes.codigo)) {
        Mensagem(QStringLiteral("Você não pode selecionar esta conta para lançamentos.\r"),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    // The row the line was read from, if the company's chart still holds it.
    const CondicaoPlano cond =
        CondicaoPlanoEmpresa(RegimeAtual(), VarianteAtual(), CodEmpresaAtual);
    try {
        // A kept picker may show lines read long before, so the row is looked up again at the
        // moment of choice. The Codigo placeholder comes before those of cond.sql, and the values
        // have to be joined in the same order.
        if (!ExisteRegistro(ConexaoBanco, QStringLiteral("planoLPSS"),
                            QStringLiteral("Codigo = ? AND ") + cond.sql,
                            QVariantList{CodigoDoItem(linha)} + cond.valores)) {
            MensagemContaInexistente();
            return;
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    // Set before the window closes, because the caller reads it as soon as exec returns.
    escolha_ = ContaEscolhida{partes.codigo, partes.nome, CodigoDoItem(linha)};
    // Both ways end exec, but hide doesn't mark the dialog as accepted; that is why EscolheConta
    // looks at escolha() and not at exec's result.
    if (configuracao_.descarregaAposEscolha)
        accept();
    else
        hide();
}

std::optional<ContaEscolhida> ContaDigitada(const QString& picker, const QString& codigo)
{
    const QString digitado = codigo.trimmed();
    // Shows the refusal after the typed code in quotes, which is why the texts passed in begin in
    // lower case, and returns the empty result so that a refusal is a single return statement.
    const auto recusa = [&](const QString& texto) {
        Mensagem(QStringLiteral("\"%1\": ").arg(digitado) + texto, BotoesMensagem::Ok,
                 IconeMensagem::Critico, QStringLiteral("Aviso"));
        return std::nullopt;
    };
    const auto inexistente = [&] {
        return recusa(QStringLiteral("esta conta não existe no plano de contas."));
    };
    // A code of digits alone is the row's reduced code (planoLPSS.Codigo); one with points is
    // its classification, a group typed with fewer levels ("4.2.2.1") being that group
    // ("4.2.2.1.0").
    bool reduzido = false;
    // toLongLong also accepts a sign, so the digit test sends "+15" or "-15" on as a
    // classification. A number too large for 64 bits fails the conversion and goes the same way.
    const qint64 numero = digitado.toLongLong(&reduzido);
    reduzido = reduzido && !digitado.isEmpty() &&
               std::all_of(digitado.cbegin(), digitado.cend(), [](QChar c) { return c.isDigit(); });
    std::optional<NiveisConta> n;
    if (!reduzido) {
        n = NiveisDoCodigo(digitado);
        // Pads only a text that didn't parse as it stood: "1.1" has two levels and is tried again
        // as "1.1.0.0.0". A text of five or more parts gets no second try.
        if (const qsizetype niveis = digitado.split(u'.').size(); !n && niveis < 5)
            n = NiveisDoCodigo(digitado + QStringLiteral(".0").repeated(5 - niveis));
        if (!n)
            return inexistente();
    }
    // The company's row of that code: by its number, or by its five levels (the company's own
    // row before the standard one).
    const CondicaoPlano cond =
        CondicaoPlanoEmpresa(RegimeAtual(), VarianteAtual(), CodEmpresaAtual);
    std::optional<ContaEscolhida> conta;
    try {
        Recordset rs;
        if (reduzido)
            rs.open(ConexaoBanco,
                    QStringLiteral("SELECT Codigo, N1, N2, N3, N4, N5, Descricao FROM planoLPSS "
                                   "WHERE Codigo = ? AND ") +
                        cond.sql,
                    QVariantList{numero} + cond.valores);
        else
            rs.open(
                ConexaoBanco,
                QStringLiteral("SELECT Codigo, N1, N2, N3, N4, N5, Descricao FROM planoLPSS "
                               "WHERE N1 = ? AND N2 = ? AND N3 = ? AND N4 = ? AND N5 = ? AND ") +
                    cond.sql + QStringLiteral(" ORDER BY codEmpresa DESC, Codigo"),
                QVariantList{(*n)[0], (*n)[1], (*n)[2], (*n)[3], (*n)[4]} + cond.valores);
        // Only the first row counts, so in the search by levels the ORDER BY decides which
        // company's row is taken.
        if (!rs.eof()) {
            NiveisConta lidos{};
            for (int i = 0; i < 5; ++i)
                lidos[i] = rs.field(QStringLiteral("N%1").arg(i + 1)).toInt();
            // The levels read replace the typed ones, so a reduced code passes the same group and
            // refusal tests as a classification: "15" on the row 1.1.2.1.1 is judged, and
            // returned, as "1.1.2.1.1". A number without a row leaves n empty and ends as a
            // missing account.
            n = lidos;
            conta = ContaEscolhida{CodigoConta(lidos), rs.text(QStringLiteral("Descricao")),
                                   rs.field(QStringLiteral("Codigo")).toInt()};
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return std::nullopt;
    }
    // A group is named a group whether the chart holds it or not; an account by either form is
    // refused as its picker refuses it.
    if (n && !EhConta(*n))
        return recusa(QStringLiteral("este código pertence a um grupo de contas, e não a uma "
                                     "conta.\rSelecione a conta adequada."));
    // Tested before the row's existence, so a refused account typed by its classification gets
    // this message even when the chart lacks it. A picker name without a configuration adds no
    // refusal.
    const std::optional<ConfiguracaoSeletor> c = ConfiguracaoDoSeletor(picker, ProgramaAtual());
    if (n && c && c->recusadas.contains(CodigoConta(*n)))
        return recusa(QStringLiteral("você não pode selecionar esta conta para lançamentos."));
    if (!conta)
        return inexistente();
    return conta;
}
