/*
 * Checks the printed lists of the books: the chart of accounts, the unused accounts, the reference
 * list and the plaque. The first tests build the page models directly and look at the texts of a
 * page and their positions. The others create the print windows by name through the window
 * registry, hand them their rows in a property before showing them, and wait for the sheet to be
 * drawn or the window to close.
 */
#include "LivrosTeste.h"
#include "books/JanelasLivros.h"
#include "books/listas/ImpressoesListas.h"
#include "chart/apoio/JanelasApoio.h"
#include "core/interface/RegistroJanelas.h"
#include "core/relatorio/frmImpressao.h"

#include "core/interface/Mensagens.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

QList<QStringList> Nos(int n)
{
    QList<QStringList> nos{{QStringLiteral("ROOT"), QStringLiteral("Contas")}};
    // The digit after "N" runs from 1 to 5 and sets how far the account is indented; the padded
    // number keeps the keys distinct. For i = 7 the key is N300007.
    for (int i = 1; i < n; ++i)
        nos << QStringList{QStringLiteral("N%1%2").arg(1 + i % 5).arg(i, 5, 10, QLatin1Char('0')),
                           QStringLiteral("CONTA %1").arg(i)};
    return nos;
}

// Gives the x of the first item whose text matches exactly, or -1 when there is none, which no
// expected position equals.
double XDoTexto(const DesenhoPagina& d, const QString& texto)
{
    for (const ItemDesenho& item : d)
        if (item.texto == texto)
            return item.x;
    return -1;
}

} // namespace

TEST(ImpressoesListas, PlanoDeContasPaginasRecuoECNPJNaPrimeira)
{
    // A page takes 55 lines, the root included: 110 fill two pages and the 111th opens a third.
    EXPECT_EQ(ListaPlanoContas(Nos(110), {}, {}).totalPaginas(), 2);
    const ModeloLista plano =
        ListaPlanoContas(Nos(111), QStringLiteral("EMPRESA"), QStringLiteral("12.345.678/0001-95"));
    ASSERT_EQ(plano.totalPaginas(), 3);
    const DesenhoPagina p1 = DesenhaPagina(plano, 1, Destino::Papel);
    EXPECT_EQ(XDoTexto(p1, QStringLiteral("CONTAS")), 17);
    // The indent is 10 for each level of the key: account 5 has key N100005 and stands at 27,
    // account 4 has N500004 and stands at 67.
    EXPECT_EQ(XDoTexto(p1, QStringLiteral("CONTA 5")), 17 + 10 * 1);
    EXPECT_EQ(XDoTexto(p1, QStringLiteral("CONTA 4")), 17 + 10 * 5);
    EXPECT_TRUE(Textos(p1).contains(QStringLiteral("CNPJ - 12.345.678/0001-95")));
    const DesenhoPagina p3 = DesenhaPagina(plano, 3, Destino::Papel);
    EXPECT_FALSE(Textos(p3).join(u' ').contains(QStringLiteral("CNPJ")));
    EXPECT_EQ(Textos(p3).count(), 4); // name, title, page label, one line
    // The page label ends at x 192 whatever its digits.
    CanvasRelatorio medida;
    // The width must be measured in the font the label is drawn with, or the right edge worked out
    // below would be off.
    medida.fonte(QStringLiteral("Tahoma"), 8);
    for (const ItemDesenho& item : p3) {
        if (item.texto.startsWith(QStringLiteral("PÁGINA"))) {
            EXPECT_EQ(item.texto, QStringLiteral("PÁGINA: 3/3"));
            EXPECT_NEAR(item.x + medida.largura(item.texto), 192, 0.01);
        }
    }
}

TEST(ImpressoesListas, ContasInutilizadasReferenciasEPlaca)
{
    const ModeloLista contas =
        ListaContasInutilizadas({{QStringLiteral("812"), QStringLiteral("Caixa")}});
    EXPECT_TRUE(
        Textos(DesenhaPagina(contas, 1, Destino::Previa)).contains(QStringLiteral("812 - Caixa")));
    // An empty list has no pages at all, not one blank page.
    EXPECT_EQ(ListaContasInutilizadas({}).totalPaginas(), 0);

    // 51 lines fit an A4 page above 285 mm, where every printer still prints.
    QList<QStringList> linhas;
    for (int i = 0; i < 52; ++i)
        linhas << QStringList{QString::number(i), QStringLiteral("LINHA %1").arg(i)};
    // mid(0, 51) leaves out the last of the 52 lines, so the two checks stand on either side of a
    // full page.
    EXPECT_EQ(ListaReferencias(linhas.mid(0, 51), {}, {}).totalPaginas(), 1);
    const ModeloLista refs = ListaReferencias(linhas, QStringLiteral("E"), QStringLiteral("C"));
    ASSERT_EQ(refs.totalPaginas(), 2);
    const DesenhoPagina p1 = DesenhaPagina(refs, 1, Destino::Papel);
    EXPECT_EQ(XDoTexto(p1, QStringLiteral("LINHA 50")), 5);
    // This covers each item of the page, headings included, and not just the rows of the list.
    for (const ItemDesenho& item : p1)
        EXPECT_LE(item.y, 280) << item.texto.toStdString();
    EXPECT_EQ(Textos(DesenhaPagina(refs, 2, Destino::Papel)).filter(QStringLiteral("LINHA")),
              QStringList{QStringLiteral("LINHA 51")});
    EXPECT_TRUE(Textos(p1).contains(QStringLiteral("CNPJ - C")));

    const ModeloPlaca placa(QStringLiteral("COMERCIO LTDA"), QStringLiteral("12.345.678/0001-95"),
                            {});
    const QStringList t = Textos(DesenhaPagina(placa, 1, Destino::Papel));
    EXPECT_TRUE(t.contains(QStringLiteral("RAZIVIV")));
    EXPECT_TRUE(t.contains(QStringLiteral("CNPJ nº.:12.345.678/0001-95")));
    EXPECT_EQ(placa.orientacao(), QPageLayout::Landscape);
}

class JanelasListas : public FormularioTeste {};

TEST_F(JanelasListas, AbertasPeloRegistroComAsLinhasDoChamador)
{
    RegistraJanelasLivros();
    Empresa(banco.db());
    for (const QString& nome :
         {QStringLiteral("frmPlanoImpressao"), QStringLiteral("frmRelContasInutilizadas"),
          QStringLiteral("frmRelHistorico"), QStringLiteral("frmPlanoRefImpressao"),
          QStringLiteral("frmRelPlaca")}) {
        auto* janela = qobject_cast<frmImpressao*>(CriaJanela(nome));
        ASSERT_TRUE(janela) << nome.toStdString();
        // The rows go in before show(), since the window prepares its pages from this property
        // once it is shown.
        janela->setProperty(PropriedadeLinhasImpressao,
                            QVariant::fromValue(QList<QStringList>{
                                {QStringLiteral("ROOT"), QStringLiteral("Contas")}}));
        janela->show();
        // The sheet is drawn some time after show() returns, so the test keeps the event loop
        // running until there is a drawing, for 10 seconds at most.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !janela->picRelatorio->desenho().isEmpty(); }, 10000))
            << nome.toStdString();
        EXPECT_GE(janela->totalPaginas(), 1) << nome.toStdString();
        janela->close();
        ProcessaEventos();
    }
}

// A list without lines (no histories) shows no empty sheet: the window says there is nothing to
// print and closes.
TEST_F(JanelasListas, ListaVaziaDizQueNaoHaOQueImprimir)
{
    RegistraJanelasLivros();
    Empresa(banco.db());
    RoteiroMensagens mensagens;
    // The window closes by itself and may be deleted while events run. QPointer turns null in that
    // case, so the wait below accepts a deleted window as well as a hidden one.
    QPointer<frmImpressao> janela =
        qobject_cast<frmImpressao*>(CriaJanela(QStringLiteral("frmRelHistorico")));
    ASSERT_TRUE(janela);
    janela->setProperty(PropriedadeLinhasImpressao, QVariant::fromValue(QList<QStringList>{}));
    janela->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela || !janela->isVisible(); }, 5000));
    EXPECT_EQ(mensagens.textos(),
              QStringList{
                  QStringLiteral("Não há movimento no período escolhido: não há o que imprimir.")});
}
