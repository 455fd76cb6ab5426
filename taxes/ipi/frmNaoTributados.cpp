/*
 * Shows the products of the naotributados table as a tree with a word search, plus a notice that
 * leads to it. The list window fills its tree when it is activated with nothing loaded; a search
 * then works on the nodes in memory and does not query again. Loading and searching both hide the
 * list, the box and the search button while the progress bar runs, and show them again at the end.
 * The notice writes its text on activation, opens the list by window name and then closes itself.
 */
#include "frmNaoTributados.h"

#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "taxes/comum/TituloJanela.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both colours go together: the search puts white text on blue and the next search has to bring
// back black on white.
void PintaNo(QTreeWidgetItem* no, const QColor& fundo, const QColor& texto)
{
    no->setBackground(0, fundo);
    no->setForeground(0, texto);
}

} // namespace

// The widgets start without a parent. Adding them to this dialog's layout, directly or through the
// two rows given to addLayout, makes the dialog their owner.
frmNaoTributados::frmNaoTributados(QWidget* parent)
    : FormularioDialogo(parent), trvLista(Nomeado(new QTreeWidget, QStringLiteral("trvLista"))),
      txtPesquisa(Nomeado(new QLineEdit, QStringLiteral("txtPesquisa"))),
      cmdPesquisar(
          Nomeado(new QPushButton(QStringLiteral("&Pesquisar")), QStringLiteral("cmdPesquisar"))),
      prbProgresso(Nomeado(new QProgressBar, QStringLiteral("prbProgresso"))),
      lblStatus(Rotulo(QStringLiteral("lblStatus"),
                       QStringLiteral("Montando lista de produtos não tributados"))),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("&Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmNaoTributados"));
    setWindowTitle(QStringLiteral("Lista de Produtos não Tributados (IPI)"));
    trvLista->setHeaderHidden(true);
    new MascaraCaixaTexto(txtPesquisa, {});
    auto* busca = new QHBoxLayout;
    busca->addWidget(txtPesquisa, 1);
    busca->addWidget(cmdPesquisar);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblStatus);
    rodape->addWidget(prbProgresso, 1);
    rodape->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloJanela(QStringLiteral("Lista de Produtos não tributados (IPI)")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("Lista categorizada de produtos não tributados pelo "
                                            "Imposto sobre produtos industrializados (IPI)")));
    layout->addLayout(busca);
    layout->addWidget(trvLista, 1);
    layout->addLayout(rodape);
    resize(640, 520);

    connect(cmdPesquisar, &QPushButton::clicked, this, &frmNaoTributados::pesquisa);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    CentralizaJanela(this);
}

// Leaves the bar, the status label and the close button alone. The loops that follow a call with
// false run on this same thread, so processEvents is what gets the hidden state painted before
// they start; other pending events are handled inside this call too.
void frmNaoTributados::mostraControles(bool sim)
{
    trvLista->setVisible(sim);
    txtPesquisa->setVisible(sim);
    cmdPesquisar->setVisible(sim);
    QCoreApplication::processEvents();
}

void frmNaoTributados::aoAtivar()
{
    // The root node is added even when the table has no rows, so an empty result is not queried
    // again; a query that failed leaves no root, and the next activation tries once more.
    if (trvLista->topLevelItemCount() == 0)
        montaLista();
}

// Builds the tree in one pass. It relies on the ORDER BY: rows with the same first part of the
// code come together, so a change of that part is enough to open the next group.
void frmNaoTributados::montaLista()
{
    mostraControles(false);
    try {
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT codigo_ncm, descricao FROM naotributados "
                                             "ORDER BY codigo_ncm, ex_tipi"));
        trvLista->clear();
        auto* raiz = new QTreeWidgetItem(trvLista, {QStringLiteral("Não tributáveis")});
        raiz->setData(0, Qt::UserRole, QStringLiteral("R0"));
        raiz->setExpanded(true);
        // With no rows the range becomes 1 to 1, so the upper limit never falls under the lower
        // one.
        prbProgresso->setRange(1, std::max(1, rs.recordCount()));
        // Null until the first row. Testing it as well as the part makes that row open a group
        // even when its code is empty and so equals the initial parteAnterior.
        QTreeWidgetItem* grupo = nullptr;
        QString parteAnterior;
        for (; !rs.eof(); rs.moveNext()) {
            prbProgresso->setValue(rs.position() + 1);
            const QString codigo = rs.text(QStringLiteral("codigo_ncm"));
            const QString descricao = rs.text(QStringLiteral("descricao"));
            // The text before the first point: 0101.21.00 gives 0101, and a code without a point
            // gives itself whole.
            const QString parte = codigo.section(u'.', 0, 0);
            const QString texto = codigo + QStringLiteral(" - ") + descricao;
            // One node per row: a code repeated with its exception numbers shows each time.
            if (!grupo || parte != parteAnterior) {
                // The first row of a part makes two nodes: the group, captioned with that row's
                // description alone, and the row itself below it, with its code. Rows 0101.21.00,
                // 0101.29.00 and 0102.10.00 give a group of two and a group of one.
                grupo = new QTreeWidgetItem(raiz, {descricao});
                grupo->setData(0, Qt::UserRole, QStringLiteral("C") + parte);
                auto* item = new QTreeWidgetItem(grupo, {texto});
                // The suffix keeps this key apart from its group's: C0101 for the group, C0101x
                // for its first row, x0101.29.00 for a later one.
                item->setData(0, Qt::UserRole, QStringLiteral("C") + parte + u'x');
                parteAnterior = parte;
            } else {
                auto* item = new QTreeWidgetItem(grupo, {texto});
                item->setData(0, Qt::UserRole, QStringLiteral("x") + codigo);
            }
        }
    } catch (const ErroBanco& erro) {
        MensagemErroBanco(erro);
    }
    // Stands after the catch so that the controls come back after a database error as well.
    mostraControles(true);
}

// Clears the marks of the previous search, then paints each node whose text has all the typed
// words, in whatever order and case: "boi carne" finds "Carnes de boi".
void frmNaoTributados::pesquisa()
{
    mostraControles(false);
    QList<QTreeWidgetItem*> nos;
    for (QTreeWidgetItemIterator it(trvLista); *it; ++it)
        if ((*it)->parent())
            nos << *it;
    for (QTreeWidgetItem* no : nos) {
        PintaNo(no, Qt::white, Qt::black);
        no->setExpanded(false);
    }
    // Splitting keeps empty pieces, and an empty piece is contained in any text. Double spaces
    // therefore change nothing, and an empty box matches all the collected nodes.
    const QStringList palavras = txtPesquisa->text().split(u' ');
    prbProgresso->setRange(1, std::max<int>(1, int(nos.size())));
    int achados = 0;
    for (qsizetype i = 0; i < nos.size(); ++i) {
        prbProgresso->setValue(int(i) + 1);
        QTreeWidgetItem* no = nos[i];
        const bool casa = std::all_of(palavras.cbegin(), palavras.cend(), [no](const QString& p) {
            return no->text(0).contains(p, Qt::CaseInsensitive);
        });
        if (!casa)
            continue;
        PintaNo(no, Qt::blue, Qt::white);
        // This opens the node itself, which shows only on a group. For the first match,
        // scrollToItem also opens the nodes above it.
        no->setExpanded(true);
        if (achados++ == 0)
            trvLista->scrollToItem(no);
    }
    // The count takes in groups as well as rows: a word in the description of a group's first row
    // counts twice, once for the group's caption and once for the row.
    const QString texto = QStringLiteral("Foram localizadas %1 ocorrências com a descrição "
                                         "fornecida.")
                              .arg(achados);
    if (achados == 0) {
        if (trvLista->topLevelItemCount() > 0)
            trvLista->scrollToItem(trvLista->topLevelItem(0));
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao);
    } else {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Informacao);
    }
    mostraControles(true);
}

frmInfoIPI::frmInfoIPI(QWidget* parent)
    : FormularioDialogo(parent), txtInfo(Nomeado(new QPlainTextEdit, QStringLiteral("txtInfo"))),
      cmdLista(
          Nomeado(new QPushButton(QStringLiteral("&Ver a lista")), QStringLiteral("cmdLista"))),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("&Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmInfoIPI"));
    setWindowTitle(QStringLiteral("Informações sobre o IPI"));
    txtInfo->setReadOnly(true);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdLista);
    botoes->addStretch();
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloJanela(QStringLiteral("Informações importante sobre produtos não "
                                                  "tributados")));
    layout->addWidget(txtInfo, 1);
    layout->addWidget(new QLabel(QStringLiteral("IPI - Produtos não tributados")));
    layout->addLayout(botoes);
    resize(480, 320);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    // The list gets this dialog's parent rather than the dialog, which is hidden first and closed
    // once MostraJanela returns. If no window is created, the notice just closes.
    connect(cmdLista, &QPushButton::clicked, this, [this] {
        hide();
        if (QWidget* lista = CriaJanela(QStringLiteral("frmNaoTributados"), parentWidget()))
            MostraJanela(lista, true);
        reject();
    });
}

void frmInfoIPI::aoAtivar()
{
    const QString crlf = QStringLiteral("\r\n");
    // Replaces the whole text, so repeated activations do not pile it up.
    txtInfo->setPlainText(
        QStringLiteral("Atenção:") + crlf + crlf +
        QStringLiteral("Se sua empresa está inscrita como contribuinte do IPI e se dedica "
                       "EXCLUSIVAMENTE à venda de produtos não tributados pelo IPI, deve "
                       "marcar esta seleção. ") +
        crlf + crlf +
        QStringLiteral("Produtos não tributados pelo IPI são aqueles que na TIPI (tabela de "
                       "incidência do IPI), tem a indicação NT (não tributado).") +
        crlf + QStringLiteral("Veja a tabela de produtos não tributados pelo IPI no menu ") +
        QStringLiteral("Informações."));
}
