/*
 * Drives the generic search dialog in two ways: some tests build it directly and fill it from
 * ListaDeTeste, others go through CarregaBuscaGenerica with real queries. That function blocks
 * while the dialog is open and leaves the chosen code in the global CodigoSelecionado. The Busca
 * helper therefore schedules a callback beforehand, which plays the user from inside the modal
 * loop. The tests cover choosing and cancelling, keyboard search, focus order and the product list
 * that is read again when the ordering changes.
 */
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/buscas/frmBuscaGenerica.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

// A list of the states' layout: code hidden, "<code> - <name>" shown.
ListaBusca ListaDeTeste(const QStringList& descricoes)
{
    ListaBusca lista;
    // A width of 0 hides the code column, yet its text can still be read from the row.
    lista.colunas = {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0},
                     {QStringLiteral("UF"), QStringLiteral("UF"), 5500}};
    for (int i = 0; i < descricoes.size(); ++i) {
        const QString codigo = QString::number(i + 1);
        // Each row has a key, a code and its visible texts: the first description gets key "C1"
        // and code "1", so the expected values in the tests count from 1.
        lista.linhas.append({QStringLiteral("C") + codigo, codigo, {descricoes[i]}});
    }
    return lista;
}

// The codes of the rows, in list order.
QStringList Codigos(const QTreeWidget* lista)
{
    QStringList codigos;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        codigos << lista->topLevelItem(i)->text(0);
    return codigos;
}

// Returns the code from column 0, which is readable even when hidden, or an empty string when
// nothing is selected.
QString Selecionado(const QTreeWidget* lista)
{
    const QList<QTreeWidgetItem*> itens = lista->selectedItems();
    return itens.isEmpty() ? QString() : itens.front()->text(0);
}

class BuscaGenericaDialogo : public FormularioTeste {
protected:
    void SetUp() override
    {
        // Tests change the global company, so its value is kept here for TearDown.
        empresaAnterior_ = CodEmpresaAtual;
        ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM CGeDominio"));
        // Sorted by CdEscolha, "RS" is the first row and "SC" the second; the choice tests rely on
        // those positions.
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("INSERT INTO CGeDominio (SqDominio, CdDominio, CdEscolha, "
                                  "DsEscolha) VALUES (1, 'UF', 'RS', 'Rio Grande do Sul'), "
                                  "(2, 'UF', 'SC', 'Santa Catarina')"));
    }
    void TearDown() override { CodEmpresaAtual = empresaAnterior_; }

    // Runs a lookup and hands the shown dialog to acao; a dialog that acao leaves open is
    // closed afterwards and reported.
    void Busca(const std::function<void(frmBuscaGenerica&)>& acao, qint32 tipo = 3,
               const QString& campos = QStringLiteral("CdEscolha, DsEscolha"),
               const QString& tabela = QStringLiteral("CGeDominio"),
               const QString& filtro = QStringLiteral("CdDominio = ?"),
               const QVariantList& valores = {QStringLiteral("UF")},
               const QString& ordem = QStringLiteral("CdEscolha"))
    {
        // One test may call Busca several times, so the flag must not carry over from the previous
        // run.
        ficouAberto = false;
        // The timer is set before the blocking call below and fires once an event loop runs, which
        // is the dialog's own modal loop. acao is captured by copy, so the callback does not
        // depend on the parameter.
        QTimer::singleShot(0, [this, acao] {
            auto* busca = qobject_cast<frmBuscaGenerica*>(QApplication::activeModalWidget());
            // ASSERT_NE returns from the lambda only, which is enough to avoid using a null
            // pointer when no such dialog is active.
            ASSERT_NE(busca, nullptr);
            acao(*busca);
            // A dialog left open would keep CarregaBuscaGenerica from returning and the test would
            // hang, so it is recorded and rejected here.
            if (busca->isVisible()) {
                ficouAberto = true;
                busca->reject();
            }
        });
        CarregaBuscaGenerica(ConexaoBanco, campos, filtro, ordem, tabela, QStringLiteral("UF"),
                             tipo, valores);
    }

    bool ficouAberto = false;

private:
    int empresaAnterior_ = 0;
};

} // namespace

TEST_F(BuscaGenericaDialogo, AbreVaziaComOsTextosDoProjeto)
{
    frmBuscaGenerica busca;
    EXPECT_EQ(busca.windowTitle(), "Busca");
    EXPECT_EQ(Filho<QLabel>(&busca, "Label1")->text(),
              "Tecle a letra desejada para encontrar o termo que comece com esta letra.");
    EXPECT_EQ(Filho<QGroupBox>(&busca, "fraOrdenacao")->title(), "Ordenação");
    EXPECT_TRUE(Filho<QRadioButton>(&busca, "optUso")->isChecked());
    EXPECT_EQ(Filho<QRadioButton>(&busca, "optUso")->text(), "Uso");
    EXPECT_EQ(Filho<QRadioButton>(&busca, "optAlfabetica")->text(), "Alfabética");
    EXPECT_EQ(Filho<QPushButton>(&busca, "Command1")->text(), "OK");
    EXPECT_EQ(Filho<QPushButton>(&busca, "cmdCancelar")->text(), "Cancelar");
    // Columns belong to the list data, so a dialog that has not been filled has none.
    EXPECT_EQ(Filho<QTreeWidget>(&busca, "lvwBusca")->columnCount(), 0);
    EXPECT_EQ(Filho<QLabel>(&busca, "lblNPesquisa")->text(), "");
    EXPECT_TRUE(Filho<QGroupBox>(&busca, "fraBusca")->title().isEmpty());

    busca.show();
    // A child of a window that is not shown is never visible, so this check means something only
    // after show().
    EXPECT_FALSE(busca.lblNPesquisa->isVisible());
    // The focus starts in the list, which takes the letters the hint asks for; Tab goes on as the
    // dialog reads: the chosen option (the arrows choose the other), "Cancelar" and "OK".
    QStringList ordem{busca.focusWidget()->objectName()};
    // Each Tab goes to whichever widget holds the focus at that moment. Three presses after the
    // starting widget give the four names compared below.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(busca.focusWidget(), Qt::Key_Tab);
        ordem << busca.focusWidget()->objectName();
    }
    EXPECT_EQ(ordem, QStringList({"lvwBusca", "optUso", "cmdCancelar", "Command1"}));
}

TEST_F(BuscaGenericaDialogo, ListaAcrescentaColunasComChavesELinhasComChaves)
{
    frmBuscaGenerica busca;
    busca.acrescentaLista(ListaDeTeste({"RS - Rio Grande do Sul"}));
    QTreeWidget* lista = busca.lvwBusca;
    ASSERT_EQ(lista->columnCount(), 2);
    EXPECT_EQ(lista->headerItem()->text(0), "Código");
    // The header keeps a separate key in UserRole: the visible title is "Código", the key
    // "Codigo".
    EXPECT_EQ(lista->headerItem()->data(0, Qt::UserRole).toString(), "Codigo");
    EXPECT_EQ(lista->headerItem()->text(1), "UF");
    EXPECT_EQ(lista->headerItem()->data(1, Qt::UserRole).toString(), "UF");
    EXPECT_TRUE(lista->isColumnHidden(0));
    EXPECT_FALSE(lista->isColumnHidden(1));
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->data(0, Qt::UserRole).toString(), "C1");
    EXPECT_EQ(lista->topLevelItem(0)->text(1), "RS - Rio Grande do Sul");

    // A second fill appends its columns; clearing removes them all.
    busca.acrescentaLista(ListaDeTeste({"SC"}));
    EXPECT_EQ(lista->columnCount(), 4);
    // Unlike the columns, the rows are replaced: after two fills of one row each, the list still
    // has one.
    EXPECT_EQ(lista->topLevelItemCount(), 1);
    busca.limpaLista();
    EXPECT_EQ(lista->columnCount(), 0);
    EXPECT_EQ(lista->topLevelItemCount(), 0);
}

TEST_F(BuscaGenericaDialogo, EscolhaDevolveOCodigoDaLinhaSelecionada)
{
    const auto seleciona = [](frmBuscaGenerica& b, int linha) {
        b.lvwBusca->setCurrentItem(b.lvwBusca->topLevelItem(linha));
    };
    // Each case acts on an open dialog holding RS in row 0 and SC in row 1, and esperado is the
    // code left in CodigoSelecionado once it closes.
    const struct {
        const char* nome;
        std::function<void(frmBuscaGenerica&)> acao;
        QString esperado;
    } casos[] = {
        {"OK na linha selecionada",
         [&](frmBuscaGenerica& b) {
             seleciona(b, 1);
             b.Command1->click();
         },
         "SC"},
        // The list opens on its first row, chosen: "OK" as it opens takes it.
        {"OK ao abrir", [](frmBuscaGenerica& b) { b.Command1->click(); }, "RS"},
        {"OK sem linha selecionada",
         [](frmBuscaGenerica& b) {
             // clearSelection() leaves the current item in place, so an empty result shows that OK
             // goes by the selection and not by the current row.
             b.lvwBusca->clearSelection();
             b.Command1->click();
         },
         ""},
        {"duplo clique",
         [](frmBuscaGenerica& b) {
             QTreeWidgetItem* item = b.lvwBusca->topLevelItem(0);
             // visualItemRect gives viewport coordinates, so the mouse events must be sent to the
             // viewport and not to the tree widget.
             const QPoint ponto = b.lvwBusca->visualItemRect(item).center();
             // A real double click: press and release, then the double click.
             QTest::mouseClick(b.lvwBusca->viewport(), Qt::LeftButton, {}, ponto);
             QTest::mouseDClick(b.lvwBusca->viewport(), Qt::LeftButton, {}, ponto);
         },
         "RS"},
        {"Cancelar com linha selecionada",
         [&](frmBuscaGenerica& b) {
             // The second row is selected first, so an empty result shows that cancelling discards
             // a real choice.
             seleciona(b, 1);
             b.cmdCancelar->click();
         },
         ""},
        {"botão de fechar",
         [&](frmBuscaGenerica& b) {
             seleciona(b, 1);
             b.close();
         },
         ""},
        {"Enter no OK",
         [&](frmBuscaGenerica& b) {
             seleciona(b, 0);
             QTest::keyClick(b.Command1, Qt::Key_Return);
         },
         "RS"},
        // The list by keys: a letter goes to its first row, the arrows move the selection and
        // Enter chooses, from the list or from the OK button the dialog opens on.
        {"letra, seta e Enter na lista",
         [](frmBuscaGenerica& b) {
             // R goes to "RS", Down moves to "SC" and Enter takes it.
             b.lvwBusca->setFocus();
             QTest::keyClick(b.lvwBusca, Qt::Key_R);
             QTest::keyClick(b.lvwBusca, Qt::Key_Down);
             QTest::keyClick(b.lvwBusca, Qt::Key_Return);
         },
         "SC"},
        {"setas ao abrir",
         [](frmBuscaGenerica& b) {
             // From RS, the first Down reaches SC, the second stays there because it is the last
             // row, and Up returns to RS. The keys go to the focused widget, as a user's would.
             QTest::keyClick(b.focusWidget(), Qt::Key_Down);
             QTest::keyClick(b.focusWidget(), Qt::Key_Down);
             QTest::keyClick(b.focusWidget(), Qt::Key_Up);
             QTest::keyClick(b.focusWidget(), Qt::Key_Return);
         },
         "RS"},
    };
    for (const auto& c : casos) {
        // The marker value tells a cleared result from an untouched one: cancelling must leave an
        // empty string, not "antes".
        CodigoSelecionado = QStringLiteral("antes");
        Busca(c.acao);
        EXPECT_FALSE(ficouAberto) << c.nome;
        EXPECT_EQ(CodigoSelecionado, c.esperado) << c.nome;
    }
}

TEST_F(BuscaGenericaDialogo, MostraTituloColunasELinhasDoTipo)
{
    QString titulo;
    QStringList visiveis;
    Busca([&](frmBuscaGenerica& b) {
        titulo = b.windowTitle();
        // Column 1 holds the combined text, since column 0 is the code.
        for (int i = 0; i < b.lvwBusca->topLevelItemCount(); ++i)
            visiveis << b.lvwBusca->topLevelItem(i)->text(1);
        b.Command1->click();
    });
    EXPECT_EQ(titulo, "UF");
    EXPECT_EQ(visiveis, QStringList({"RS - Rio Grande do Sul", "SC - Santa Catarina"}));

    // Starting from -1, the check for zero columns cannot pass unless the callback ran.
    int colunas = -1;
    Busca(
        [&](frmBuscaGenerica& b) {
            colunas = b.lvwBusca->columnCount();
            b.Command1->click();
        },
        0);
    // Kind 0 still opens the dialog, but with no columns, and OK then returns an empty code.
    EXPECT_EQ(colunas, 0);
    EXPECT_EQ(CodigoSelecionado, "");
}

TEST_F(BuscaGenericaDialogo, ErroDaConsultaNaoMostraODialogo)
{
    // The old code must be cleared even when the query fails, so that a caller who catches the
    // error does not find the previous choice. No callback is scheduled, because the error has to
    // come before any dialog opens.
    CodigoSelecionado = QStringLiteral("antes");
    EXPECT_THROW(CarregaBuscaGenerica(ConexaoBanco, QStringLiteral("x"), QString(), QString(),
                                      QStringLiteral("tabela_que_nao_existe"), QStringLiteral("T"),
                                      3),
                 ErroBanco);
    EXPECT_EQ(CodigoSelecionado, "");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(BuscaGenericaDialogo, TeclaSelecionaALinhaQueComecaPelaLetraMaiuscula)
{
    frmBuscaGenerica busca;
    busca.acrescentaLista(ListaDeTeste({"ABACATE", "banana", "SALSA", "SOPA", "12 DUZIA"}));
    busca.show();
    QTreeWidget* lista = busca.lvwBusca;
    // The cases run in order on the same list, each starting from the row the last one selected. S
    // finds "SALSA" and a second S stays there instead of moving on to "SOPA". B misses "banana",
    // which is in lower case, and X matches nothing: both fall back to row 1. Escape also goes to
    // row 1 and does not close the dialog.
    const struct {
        const char* tecla;
        Qt::Key codigo;
        QString esperado;
    } casos[] = {
        {"s", Qt::Key_S, "3"}, {"s de novo", Qt::Key_S, "3"}, {"b", Qt::Key_B, "1"},
        {"x", Qt::Key_X, "1"}, {"1", Qt::Key_1, "5"},         {"Esc", Qt::Key_Escape, "1"},
    };
    for (const auto& c : casos) {
        QTest::keyClick(lista, c.codigo);
        EXPECT_EQ(Selecionado(lista), c.esperado) << c.tecla;
        EXPECT_TRUE(busca.isVisible()) << c.tecla;
    }
    // Escape on a button must not close the dialog either, although QDialog rejects on that key by
    // default.
    QTest::keyClick(busca.Command1, Qt::Key_Escape);
    EXPECT_TRUE(busca.isVisible());

    // The letters after the first go on with the search in the names as they are written.
    frmBuscaGenerica cidades;
    cidades.acrescentaLista(ListaDeTeste({"Osório", "Paim Filho", "Porto Alegre", "Portão"}));
    cidades.show();
    // P, O, R, T, O builds "Porto": "Portão" matches only up to the T, so row 3 remains. If each
    // letter started a new search, the last O would select "Osório", row 1.
    for (const Qt::Key tecla : {Qt::Key_P, Qt::Key_O, Qt::Key_R, Qt::Key_T, Qt::Key_O})
        QTest::keyClick(cidades.lvwBusca, tecla);
    EXPECT_EQ(Selecionado(cidades.lvwBusca), "3");
}

TEST_F(BuscaGenericaDialogo, TeclaNaListaVaziaNaoFazNada)
{
    frmBuscaGenerica busca;
    busca.acrescentaLista(ListaDeTeste({}));
    busca.show();
    // There is no first row to fall back to here, so the key must leave the selection empty and
    // the dialog open.
    QTest::keyClick(busca.lvwBusca, Qt::Key_S);
    EXPECT_EQ(Selecionado(busca.lvwBusca), "");
    EXPECT_TRUE(busca.isVisible());
}

TEST_F(BuscaGenericaDialogo, OrdenacaoReleProdutosDaEmpresaEAtivosDaEmpresaZero)
{
    CodEmpresaAtual = 5;
    // Products 5 and 6 have the lowest NUso, -1 and -2, so they would head the usage order if the
    // inactive product of company 0 or the product of another company got into the list.
    ExecutaSQL(ConexaoBanco,
               QStringLiteral("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, NUso, "
                              "Situacao) VALUES ('1', 'PREGO', 5, 0, TRUE), "
                              "('2', 'ARRUELA', 5, 2, FALSE), ('3', 'BROCA', 5, 1, TRUE), "
                              "('4', 'ALICATE', 0, 3, TRUE), ('5', 'CHAVE', 0, -1, FALSE), "
                              "('6', 'MARTELO', 6, -2, TRUE)"));
    QString marca;
    QStringList inicial, porUso, alfabetica;
    int colunas = 0;
    Busca(
        [&](frmBuscaGenerica& b) {
            marca = b.lblNPesquisa->text();
            inicial = Codigos(b.lvwBusca);
            // Clicking the option reads the list again even though "Uso" is the one checked when a
            // dialog is built.
            b.optUso->click();
            porUso = Codigos(b.lvwBusca);
            b.optAlfabetica->click();
            alfabetica = Codigos(b.lvwBusca);
            colunas = b.lvwBusca->columnCount();
            // The list read anew opens on its first row, chosen.
            b.Command1->click();
        },
        6, QStringLiteral("CdProduto, DsProduto"), QStringLiteral("CInProduto"),
        QStringLiteral("CodEmpresa = ? AND Situacao = TRUE"), {5}, QStringLiteral("DsProduto"));
    EXPECT_EQ(marca, "6");
    // The first list uses the caller's filter, active products of company 5, ordered by
    // description: BROCA, then PREGO.
    EXPECT_EQ(inicial, QStringList({"3", "1"}));
    // The list read again holds all products of company 5, inactive ones included, plus the active
    // ones of company 0. By NUso that gives 0, 1, 2, 3 for products 1, 3, 2, 4.
    EXPECT_EQ(porUso, QStringList({"1", "3", "2", "4"}));
    EXPECT_EQ(alfabetica, QStringList({"4", "2", "3", "1"}));
    // Two columns after two more readings show that each one clears the list first, since a fill
    // on its own appends its columns.
    EXPECT_EQ(colunas, 2);
    EXPECT_EQ(CodigoSelecionado, "4");

    // Other kinds are not marked, and the options leave their list as it is.
    QStringList antes, depois;
    // This run uses the helper's default kind 3, so the label stays empty and the ordering option
    // changes nothing.
    Busca([&](frmBuscaGenerica& b) {
        marca = b.lblNPesquisa->text();
        antes = Codigos(b.lvwBusca);
        b.optAlfabetica->click();
        depois = Codigos(b.lvwBusca);
        b.cmdCancelar->click();
    });
    EXPECT_EQ(marca, "");
    EXPECT_EQ(depois, antes);
}
