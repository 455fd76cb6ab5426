#include "invoices/modelo/PartesDaNota.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A note of `produtos` products, given in the reverse of their order, one item each, and two
// more items of P03 (lines 9 and 2, given in that order); each product an ICMS and an IPI row,
// the taxes given in turns; P03 four ICMS rows (lines 12, 3, 40 and 50); a row of a product no
// item has and a row without a product. Each row pairs with its product's item of the same
// rank by line, the rows past the items with the first.
class PareamentoDaNota : public ::testing::TestWithParam<int> {};

TEST_P(PareamentoDaNota, CadaLinhaComOItemDoSeuProdutoPelaOrdem)
{
    const int produtos = GetParam();
    const auto produto = [](int p) { return u"P%1"_s.arg(p, 2, 10, QChar(u'0')); };
    PartesDaNota nota;
    // The item given at place i: its product and line.
    std::vector<std::pair<QString, qint64>> itens;
    const auto item = [&](const QString& p, qint64 linha) {
        nota.item(p, linha, 1.0, 10.0, {0, 0, 0, 0});
        itens.emplace_back(p, linha);
    };
    for (int p = produtos; p >= 1; --p)
        item(produto(p), 100 + p);
    item(u"P03"_s, 9);
    item(u"P03"_s, 2);
    // Each row given and the (product, line) of the item it must pair with; empty for none.
    std::vector<std::pair<qsizetype, std::pair<QString, qint64>>> esperado;
    for (int p = 1; p <= produtos; ++p) {
        for (const QString& tributo : {u"IPI"_s, u"ICMS"_s}) {
            if (p == 3 && tributo == u"ICMS"_s)
                continue;
            // P03's one IPI row pairs with its first item by line.
            esperado.push_back({nota.tributo(produto(p), tributo, 200 + p, 0, 0),
                                {produto(p), p == 3 ? 2 : 100 + p}});
        }
    }
    for (const auto& [linha, item] : {std::pair<qint64, qint64>{12, 9}, {3, 2}, {40, 103}, {50, 2}})
        esperado.push_back({nota.tributo(u"P03"_s, u"ICMS"_s, linha, 0, 0), {u"P03"_s, item}});
    const qsizetype semItem = nota.tributo(u"XX"_s, u"ICMS"_s, 1, 0, 0);
    const qsizetype semProduto = nota.tributo(QString(), u"ICMS"_s, 2, 0, 0);

    for (const auto& [linha, de] : esperado) {
        const ItemPar* par = nota.par(linha);
        ASSERT_NE(par, nullptr) << de.first.toStdString();
        EXPECT_EQ(itens[size_t(par->indice)].first, de.first);
        EXPECT_EQ(par->linha, de.second) << de.first.toStdString();
    }
    EXPECT_EQ(nota.par(semItem), nullptr);
    EXPECT_EQ(nota.par(semProduto), nullptr);
}

// Rows that keep their item's line pair with that item, whatever their rank among their
// product's rows: P1 on lines 1 and 2 with an IPI row on line 2 only; the rows without it (a note
// saved before the rows kept it) and a row naming a line no item of its product has are paired
// by rank among those rows alone.
TEST(PareamentoDaNota, LinhaQueGuardaSeuItemVaiComEle)
{
    PartesDaNota nota;
    nota.item(u"P1"_s, 1, 1.0, 10.0, {0, 0, 0, 0});
    nota.item(u"P1"_s, 2, 2.0, 10.0, {0, 0, 0, 0});
    nota.item(u"P2"_s, 3, 3.0, 10.0, {0, 0, 0, 0});
    const struct {
        QString produto, tributo;
        std::optional<qint64> linhaDoItem;
        qint64 linhaEsperada;
    } casos[] = {{u"P1"_s, u"IPI"_s, 2, 2},
                 {u"P1"_s, u"ICMS"_s, 1, 1},
                 {u"P1"_s, u"ICMS"_s, 2, 2},
                 {u"P2"_s, u"ICMS"_s, std::nullopt, 3},
                 {u"P2"_s, u"IPI"_s, 1, 3},
                 {u"P1"_s, u"ISSQN"_s, std::nullopt, 1},
                 {u"P1"_s, u"ISSQN"_s, std::nullopt, 2}};
    std::vector<qsizetype> linhas;
    for (const auto& c : casos)
        linhas.push_back(nota.tributo(c.produto, c.tributo, qint64(linhas.size() + 1), 0, 0, {}, 0,
                                      std::nullopt, c.linhaDoItem));
    for (size_t k = 0; k < linhas.size(); ++k) {
        const ItemPar* par = nota.par(linhas[k]);
        ASSERT_NE(par, nullptr) << k;
        EXPECT_EQ(par->linha, casos[k].linhaEsperada) << casos[k].tributo.toStdString() << " " << k;
    }
}

// An item keeps what it states itself: an IPI base of the goods before the item's discount
// (vProd) lifts the item only by the part of the value no item states, never by what another
// item above its own base states. 100,00 less 10,00 with IPI 5,00 on 100,00, and 50,00 on a
// reduced base of 40,00: 145,00 is 95,00 and 50,00; 147,00 gives the first the 2,00 left.
TEST(PartesDaNotaPiso, ItemGuardaOQueDeclaraOPisoSoTomaOResto)
{
    for (const auto& [valor, primeira, segunda] :
         {std::tuple{14500, 9500, 5000}, std::tuple{14700, 9700, 5000}}) {
        PartesDaNota nota;
        nota.item(u"P1"_s, 1, 1.0, 100.0, {1000, 0, 0, 0});
        nota.item(u"P2"_s, 2, 1.0, 50.0, {0, 0, 0, 0});
        nota.tributo(u"P1"_s, u"IPI"_s, 1, 10000, 500, {}, 0, 9000, 1);
        nota.tributo(u"P2"_s, u"ICMS"_s, 2, 4000, 0, {}, 0, 5000, 2);
        EXPECT_EQ(nota.partes(valor), (std::vector<qint64>{primeira, segunda})) << valor;
    }
}

// A few products, and more than are compared one by one.
INSTANTIATE_TEST_SUITE_P(Produtos, PareamentoDaNota, ::testing::Values(4, 40));

// One product on several items, a tax on some of them only, the rows as a note writes them (each
// item's together, in the order of its items, lines 1, 2, ...): each row with its own item, never
// the first of its tax with the product's first item. Each case the taxes of items 1, 2, ... by
// line, each item's in one order of taxes; a row of another product between them.
TEST(PareamentoDaNota, UmProdutoEmVariosItensCadaLinhaComOSeu)
{
    const std::vector<std::vector<std::vector<QString>>> casos = {
        {{u"ICMS"_s}, {u"ICMS"_s, u"IPI"_s}},
        {{u"ICMS"_s, u"IPI"_s}, {u"ICMS"_s}, {u"ICMS"_s, u"IPI"_s}},
        {{u"IPI"_s, u"ICMS"_s}, {u"ICMS"_s, u"PIS"_s}, {u"ICMS"_s}, {u"ICMS"_s, u"IPI"_s}},
    };
    for (const auto& caso : casos) {
        PartesDaNota nota;
        qint64 linha = 0;
        qsizetype dados = 0;
        std::vector<std::pair<qsizetype, qsizetype>> esperado; // row given, item given
        const auto item = [&](const QString& produto, qint64 l, double qt) {
            nota.item(produto, l, qt, 10.0, {0, 0, 0, 0});
            return dados++;
        };
        for (size_t i = 0; i < caso.size(); ++i) {
            const qsizetype meu = item(u"P1"_s, qint64(10 * (i + 1)), 1.0 + double(i));
            for (const QString& tributo : caso[i])
                esperado.emplace_back(nota.tributo(u"P1"_s, tributo, ++linha, 0, 0), meu);
            if (i == 0)
                esperado.emplace_back(nota.tributo(u"P2"_s, u"ICMS"_s, ++linha, 0, 0),
                                      item(u"P2"_s, 15, 1.0));
        }
        for (const auto& [tributo, dado] : esperado) {
            const ItemPar* par = nota.par(tributo);
            ASSERT_NE(par, nullptr);
            EXPECT_EQ(par->indice, dado)
                << "row " << tributo << " of a case of " << caso.size() << " items";
        }
    }
}

// Rows stored without their line, a tax's rows together: the n-th of a tax of a product with the
// product's n-th item.
TEST(PareamentoDaNota, LinhasSemNumeroPelaOrdemDoSeuTributo)
{
    PartesDaNota nota;
    nota.item(u"P1"_s, std::nullopt, 1.0, 10.0, {0, 0, 0, 0});
    nota.item(u"P1"_s, std::nullopt, 2.0, 10.0, {0, 0, 0, 0});
    std::vector<std::pair<qsizetype, qsizetype>> esperado; // row given, item given
    for (const QString& tributo : {u"ICMS"_s, u"IPI"_s})
        for (qsizetype item : {0, 1})
            esperado.emplace_back(nota.tributo(u"P1"_s, tributo, 0, 0, 0), item);
    for (const auto& [tributo, item] : esperado) {
        const ItemPar* par = nota.par(tributo);
        ASSERT_NE(par, nullptr);
        EXPECT_EQ(par->indice, item) << "row " << tributo;
    }
}

} // namespace
