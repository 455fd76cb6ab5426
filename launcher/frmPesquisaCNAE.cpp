/*
 * Searches the cnae table while the user types and lists the matching subclasses. A change in
 * either search box arms that box's timer; when it fires, pesquisaCodigo or pesquisaPalavras
 * builds an SQL condition with bound values, and preencheLista runs it and refills the list. The
 * hidden last column carries each row's exception text, which mostraExcecao copies into the box
 * below the list. The running program decides the columns, so the constructor's headings and the
 * cells that preencheLista writes must keep the same number and order.
 */
#include "frmPesquisaCNAE.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace launcher {

namespace {

// Brevant and Orlumo show how each activity stands towards both regimes; Tervano and the
// launcher only whether it bars the simplified regime.
bool ColunasDoLucroPresumido()
{
    // The constructor and each refill of the list ask this anew, so the answer has to stay the
    // same while a window is open; otherwise the cells would no longer fit the headings.
    const Programa programa = ProgramaAtual();
    return programa == Programa::Brevant || programa == Programa::Orlumo;
}

QString SimNao(const QVariant& valor)
{
    // A null column converts to false and shows as "NÃO".
    return valor.toBool() ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

// A timer armed by typing fires 250 ms after the change that armed it: later changes do not
// postpone it, and it reads the box when it fires.
void Arma(QTimer* timer, const QString& texto)
{
    // Blank text arms nothing, so emptying a box leaves the list as it stands. If the timer was
    // already running it still fires, finds the box empty and the search clears the list. With
    // letters typed at 0 and 100 ms there is one search, at 250 ms, with both letters; a letter
    // typed at 300 ms arms the next one.
    if (!texto.trimmed().isEmpty() && !timer->isActive())
        timer->start();
}

} // namespace

QString TextoExcecaoCNAE(const QString& tervano)
{
    // The comparison is exact: a lower-case "i" or an empty value falls through to the empty text.
    if (tervano == QLatin1String("I"))
        return QStringLiteral(
            "Este CNAE abrange atividades impeditivas à opção pelo Raziviv Nacional!");
    if (tervano == QLatin1String("A"))
        return QStringLiteral("Este CNAE abrange concomitantemente atividades impeditivas e "
                              "permitidas à opção pelo Raziviv Nacional!");
    return {};
}

frmPesquisaCNAE::frmPesquisaCNAE(QWidget* parent)
    : Formulario(parent), txtCNAEF(Nomeado(new QLineEdit, QStringLiteral("txtCNAEF"))),
      txtPalavras(Nomeado(new QLineEdit, QStringLiteral("txtPalavras"))),
      lvwLista(Nomeado(new QTreeWidget, QStringLiteral("lvwLista"))),
      txtExecoes(Nomeado(new QPlainTextEdit, QStringLiteral("txtExecoes"))),
      timCodCNAE(new QTimer(this)), timPalavras(new QTimer(this)),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("&Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmPesquisaCNAE"));
    setWindowTitle(ColunasDoLucroPresumido()
                       ? QStringLiteral("Varnel - Pesquisa de atividades através do código CNAE")
                       : QStringLiteral("Raziviv Nacional - Pesquisa de atividades através do "
                                        "código CNAE"));
    txtCNAEF->setMaxLength(9);
    Teclas(txtCNAEF).filtro(MascaraCNAEKeyPress);
    // Each search box empties the other when reached; the words are typed in capitals, without
    // quotes.
    Teclas(txtCNAEF).aoEntrar([this] { txtPalavras->clear(); });
    Teclas(txtPalavras)
        .aoEntrar([this] { txtCNAEF->clear(); })
        .filtro([](QLineEdit* caixa, int tecla) {
            const QChar letra(tecla);
            if (tecla == '\'' || tecla == '"')
                return 0;
            // A key value above 0xFFFF does not fit one QChar, so it passes unchanged, like
            // anything that is not a lower-case letter.
            if (tecla > 0xFFFF || !letra.isLower())
                return tecla;
            // The capital is inserted here and the key itself is answered with 0, as for the
            // quotes, so that "a" enters once, as "A". The insertion replaces any selected text
            // and emits textChanged, so it arms the timer like ordinary typing.
            caixa->insert(QString(letra.toUpper()));
            return 0;
        });
    // Headings and widths in twips; the exceptions column stays hidden.
    const QList<std::pair<QString, int>> colunas =
        ColunasDoLucroPresumido()
            ? QList<std::pair<QString, int>>{{QStringLiteral("Código"), 780},
                                             {QStringLiteral("Denominação"), 6870},
                                             {QStringLiteral("Raziviv"), 689},
                                             {QStringLiteral("Diferenciada"), 1019},
                                             {QStringLiteral("Excecao"), 0}}
            : QList<std::pair<QString, int>>{{QStringLiteral("Código"), 780},
                                             {QStringLiteral("Denominação"), 8000},
                                             {QStringLiteral("Excecao"), 0}};
    lvwLista->setColumnCount(int(colunas.size()));
    for (int i = 0; i < colunas.size(); ++i) {
        lvwLista->headerItem()->setText(i, colunas[i].first);
        // There are 1440 twips to the inch: at 96 dpi the 6870 of the description become 6870 * 96
        // / 1440 = 458 pixels. Multiplying first keeps the integer division from losing the
        // fraction early.
        lvwLista->setColumnWidth(i, colunas[i].second * logicalDpiX() / 1440);
        // A width of 0 is the mark of a hidden column. The column still exists, so its text can be
        // read from the item.
        lvwLista->setColumnHidden(i, colunas[i].second == 0);
    }
    if (ColunasDoLucroPresumido())
        for (int i : {2, 3})
            lvwLista->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    lvwLista->setRootIsDecorated(false);
    txtExecoes->setReadOnly(true);
    // Arma starts only an inactive timer; being single-shot, each one turns inactive after firing
    // and can be armed by the next change.
    for (QTimer* t : {timCodCNAE, timPalavras}) {
        t->setInterval(250);
        t->setSingleShot(true);
    }
    timCodCNAE->setObjectName(QStringLiteral("timCodCNAE"));
    timPalavras->setObjectName(QStringLiteral("timPalavras"));

    auto* titulo =
        Nomeado(new QLabel(QStringLiteral("Pesquisa de atividades através do código CNAE")),
                QStringLiteral("lblTitulo"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    // One search row: the words at the left, first reached, the code at the right.
    auto* campos = new QGridLayout;
    campos->addWidget(Nomeado(new QLabel(QStringLiteral("Localizar por palavras")),
                              QStringLiteral("lblPalavras")),
                      0, 0);
    campos->addWidget(
        Nomeado(new QLabel(QStringLiteral("Código CNAE")), QStringLiteral("lblCNAEF")), 0, 1);
    campos->addWidget(txtPalavras, 1, 0);
    campos->addWidget(txtCNAEF, 1, 1);
    // Stretch factors are only proportions: the words get about 72% of the row and the code about
    // 28%.
    campos->setColumnStretch(0, 6975);
    campos->setColumnStretch(1, 2760);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(Nomeado(new QLabel(QStringLiteral("Localize sua atividade através do código "
                                                        "CNAE ou pela busca por palavras")),
                              QStringLiteral("lblSubTitulo")));
    layout->addLayout(campos);
    layout->addWidget(lvwLista, 1);
    layout->addWidget(
        Nomeado(new QLabel(QStringLiteral("Exceções")), QStringLiteral("lblExcecoes")));
    layout->addWidget(txtExecoes);
    layout->addWidget(cmdFechar, 0, Qt::AlignRight);
    resize(720, 520);

    // textChanged also comes from the clear() that runs when the other box is entered; Arma
    // ignores that empty text, so moving between the boxes starts no search.
    connect(txtCNAEF, &QLineEdit::textChanged, this,
            [this](const QString& t) { Arma(timCodCNAE, t); });
    connect(txtPalavras, &QLineEdit::textChanged, this,
            [this](const QString& t) { Arma(timPalavras, t); });
    connect(timCodCNAE, &QTimer::timeout, this, &frmPesquisaCNAE::pesquisaCodigo);
    connect(timPalavras, &QTimer::timeout, this, &frmPesquisaCNAE::pesquisaPalavras);
    // The signal's item and column are dropped, because mostraExcecao reads the list's current
    // item, which the click has already set.
    connect(lvwLista, &QTreeWidget::itemClicked, this, &frmPesquisaCNAE::mostraExcecao);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    CentralizaJanela(this);
}

void frmPesquisaCNAE::pesquisaCodigo()
{
    // The typed code reaches the query only as a bound value. In the condition below, '!' is the
    // escape character, which lets a pattern hold a literal % or _.
    const QString codigo = txtCNAEF->text().trimmed();
    if (codigo.isEmpty()) {
        lvwLista->clear();
        return;
    }
    // In the table's order, the same on every engine.
    preencheLista(QStringLiteral("UPPER(subclasse) LIKE UPPER(?) ESCAPE '!'"),
                  QStringLiteral(" ORDER BY codigo"), {PadraoComeca(codigo)});
}

void frmPesquisaCNAE::pesquisaPalavras()
{
    // Splitting at single spaces leaves empty pieces where spaces are doubled, and these are
    // dropped: "PADARIA  DOCE" gives three pieces but two words. Every word must occur in the
    // description, in whatever order.
    QStringList palavras;
    for (const QString& peca : txtPalavras->text().split(u' '))
        if (!peca.trimmed().isEmpty())
            palavras << peca.trimmed();
    if (palavras.isEmpty()) {
        lvwLista->clear();
        return;
    }
    // Leaves out rows whose subclass is null or empty, which a search on the description alone
    // would otherwise bring in.
    QStringList condicoes{QStringLiteral("COALESCE(subclasse, '') <> ''")};
    QVariantList valores;
    for (const QString& palavra : palavras) {
        // Each condition adds one question mark and each pass adds one value, so the two lists
        // must grow together. Two words give the COALESCE test and two LIKE tests joined by AND,
        // with two values.
        condicoes << NomeDeProcuraSQL(QStringLiteral("denominacao")) +
                         QStringLiteral(" LIKE ? ESCAPE '!'");
        valores << PadraoContem(palavra);
    }
    preencheLista(condicoes.join(QStringLiteral(" AND ")), QStringLiteral(" ORDER BY codigo"),
                  valores);
    // Unlike the search by code, this one selects the first row and shows its exception text at
    // once, without waiting for a click.
    if (lvwLista->topLevelItemCount() > 0) {
        lvwLista->setCurrentItem(lvwLista->topLevelItem(0));
        mostraExcecao();
    }
}

// condicao and ordem become part of the SQL text as they are, so callers must build them from
// fixed text; whatever the user typed belongs in valores, one value for each question mark and in
// the same order.
void frmPesquisaCNAE::preencheLista(const QString& condicao, const QString& ordem,
                                    const QVariantList& valores)
{
    // Emptied before the query runs, so that a failing query does not leave the previous matches
    // on show as if they answered the new search.
    lvwLista->clear();
    const bool lucroPresumido = ColunasDoLucroPresumido();
    try {
        QSqlQuery q = ExecutaSQL(ConexaoBanco,
                                 QStringLiteral("SELECT subclasse, denominacao, tervano, raziviv, "
                                                "diferenciada, excecao FROM cnae WHERE ") +
                                     condicao + ordem,
                                 valores);
        while (q.next()) {
            // Values are read by their position in the SELECT, so a column inserted there shifts
            // these indexes. Brevant and Orlumo fill five cells, the other programs three.
            QStringList celulas{q.value(0).toString(), q.value(1).toString()};
            if (lucroPresumido)
                celulas << SimNao(q.value(3)) << SimNao(q.value(4)) << q.value(5).toString();
            else
                celulas << TextoExcecaoCNAE(q.value(2).toString());
            // Giving the list as parent appends the row and hands over its ownership; the next
            // clear() deletes it.
            auto* item = new QTreeWidgetItem(lvwLista, celulas);
            if (lucroPresumido)
                for (int i : {2, 3})
                    item->setTextAlignment(i, Qt::AlignCenter);
        }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
}

void frmPesquisaCNAE::mostraExcecao()
{
    // After a refill there may be no current item, and then the box keeps its text. The exception
    // text is in the last column for both layouts: index 4 of five columns, or index 2 of three.
    if (QTreeWidgetItem* item = lvwLista->currentItem())
        txtExecoes->setPlainText(item->text(lvwLista->columnCount() - 1));
}

} // namespace launcher
