#include "invoices/modelo/CalculosNota.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CalculosNota, ArredondaMetadeParaLongeDoZero)
{
    const struct {
        qint64 a, b, esperado;
    } casos[] = {{5, 2, 3},      {-5, 2, -3}, {5, -2, -3}, {10, 3, 3}, {20, 3, 7},
                 {1000, 3, 333}, {4, 8, 1},   {3, 8, 0},   {-4, 8, -1}};
    for (const auto& c : casos)
        EXPECT_EQ(DivideArredondando(c.a, c.b), c.esperado) << c.a << "/" << c.b;
}

// Quantity × price formed from the decimals typed or imported, rounded once (in binary doubles
// 1 × 0,145 is 0,1449999... and gave 0,14).
TEST(CalculosNota, ValorDoItemExatoComTresOuQuatroCasas)
{
    const struct {
        double quantidade, preco;
        qint64 centavos;
    } casos[] = {{1, 0.145, 15},    {2.5, 0.41, 103},      {1, 1.005, 101},
                 {3, 0.3333, 100},  {1.5, 2.675, 401},     {-1, 0.145, -15},
                 {0.001, 0.004, 0}, {12.345, 6.789, 8381}, {100000, 9999.9999, 99999999000}};
    for (const auto& c : casos)
        EXPECT_EQ(ValorProdutos(c.quantidade, c.preco), c.centavos)
            << c.quantidade << " x " << c.preco;

    // The goods total rounds the exact sum once: 0,145 + 0,145 is 0,29.
    NotaFiscal n;
    ItemNota i;
    i.quantidade = 1;
    i.preco = 0.145;
    n.itens = {i, i};
    EXPECT_EQ(TotaisDaNota(n).produtos, 29);
}

// Each charge split over the items listed, its parts adding to it: the discount, expenses and
// insurance by the item's value, the freight and the taxes step's three by price × quantity.
TEST(CalculosNota, PartilhaDosEncargosSomaOTodo)
{
    const auto item = [](double quantidade, double preco, Centavos descontoProprio = 0) {
        return ItemAPartilhar{quantidade, preco, ValorProdutos(quantidade, preco) - descontoProprio,
                              descontoProprio, std::nullopt};
    };
    struct Caso {
        const char* nome;
        EncargosNota encargos;
        QList<ItemAPartilhar> itens;
        std::vector<Centavos> desconto, frete, despesas, despesasBase, valor;
    };
    const Caso casos[] = {
        // Three items of 100,00 with 10,00 of each charge: 3,34 3,33 3,33, never 9,99.
        {"tres de 100",
         {1000, 1000, 1000, 1000, 32000},
         {item(1, 100), item(1, 100), item(1, 100)},
         {334, 333, 333},
         {334, 333, 333},
         {334, 333, 333},
         {334, 333, 333},
         {9666, 9667, 9667}},
        // Six items alike with 1,00: 0,17 four times and 0,16 twice, never 1,02.
        {"seis com 1,00",
         {100, 100, 100, 100, 6100},
         QList<ItemAPartilhar>(6, item(1, 10)),
         {17, 17, 17, 17, 16, 16},
         {17, 17, 17, 17, 16, 16},
         {17, 17, 17, 17, 16, 16},
         {17, 17, 17, 17, 16, 16},
         {983, 983, 983, 983, 984, 984}},
        // Total 4,00 with freight 1,00: three items of 1,00 take 0,34 0,33 0,33.
        {"frete de 1,00",
         {0, 100, 0, 0, 400},
         {item(1, 1), item(1, 1), item(1, 1)},
         {0, 0, 0},
         {34, 33, 33},
         {0, 0, 0},
         {0, 0, 0},
         {100, 100, 100}},
        // By value and by price × quantity: an item of 210,00 less its own 10,50 beside one of
        // 840,00; the note's discount replaces the own one.
        {"por valor e por quantidade",
         {5000, 10000, 2100, 0, 112100},
         {item(21, 10, 1050), item(8, 105)},
         {960, 4040},
         {2000, 8000},
         {403, 1697},
         {420, 1680},
         {18990, 79960}},
        // Without a note discount each item keeps its own; no charges: shares 0.
        {"desconto proprio",
         {0, 0, 0, 0, std::nullopt},
         {item(2, 10, 100), item(1, 5)},
         {100, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {1900, 500}},
        // Items of no value share in equal parts.
        {"sem valor",
         {0, 1000, 0, 0, 1000},
         {item(1, 0), item(1, 0), item(1, 0)},
         {0, 0, 0},
         {334, 333, 333},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<PartilhaItem> p = PartilhaEncargos(c.encargos, c.itens);
        ASSERT_EQ(p.size(), c.itens.size());
        for (qsizetype k = 0; k < p.size(); ++k) {
            SCOPED_TRACE(k);
            const size_t i = size_t(k);
            EXPECT_EQ(p[k].desconto, c.desconto[i]);
            EXPECT_EQ(p[k].frete, c.frete[i]);
            EXPECT_EQ(p[k].freteBase, c.frete[i]);
            EXPECT_EQ(p[k].despesas, c.despesas[i]);
            EXPECT_EQ(p[k].seguro, c.encargos.seguro ? c.despesas[i] : 0);
            EXPECT_EQ(p[k].despesasBase, c.despesasBase[i]);
            EXPECT_EQ(p[k].seguroBase, c.encargos.seguro ? c.despesasBase[i] : 0);
            EXPECT_EQ(p[k].valor, c.valor[i]);
        }
    }

    // A stored item keeps its shares; the items added share what it leaves.
    ItemAPartilhar guardado = item(1, 1);
    guardado.guardada = PartilhaItem{100, 0, 33, 0, 0, 33, 0, 0};
    const QList<PartilhaItem> p =
        PartilhaEncargos({0, 100, 0, 0, 400}, {guardado, item(1, 1), item(1, 1)});
    EXPECT_EQ(p[0].frete, 33);
    EXPECT_EQ(p[1].frete + p[2].frete, 67);

    // Stored items of 2,00 and 1,00 (freight 0,70 and 0,30 as their file stated, discount 0,05
    // and 0,05): a charge as stored stays theirs, a charge typed over is shared again over all
    // the items, each by its own weights, and the discount's new shares take the values with
    // them.
    ItemAPartilhar primeiro = item(1, 2), segundo = item(1, 1);
    primeiro.guardada = PartilhaItem{200, 5, 70, 0, 0, 70, 0, 0};
    segundo.guardada = PartilhaItem{100, 5, 30, 0, 0, 30, 0, 0};
    const EncargosNota guardados{10, 100, 0, 0, 390};
    const QList<PartilhaItem> igual =
        PartilhaEncargos({10, 100, 0, 0, 390}, {primeiro, segundo}, guardados);
    EXPECT_EQ(igual, (QList<PartilhaItem>{*primeiro.guardada, *segundo.guardada}));
    const QList<PartilhaItem> frete =
        PartilhaEncargos({10, 200, 0, 0, 490}, {primeiro, segundo}, guardados);
    EXPECT_EQ(frete,
              (QList<PartilhaItem>{{200, 5, 133, 0, 0, 133, 0, 0}, {100, 5, 67, 0, 0, 67, 0, 0}}));
    const QList<PartilhaItem> desconto =
        PartilhaEncargos({30, 100, 0, 0, 370}, {primeiro, segundo}, guardados);
    EXPECT_EQ(desconto,
              (QList<PartilhaItem>{{180, 20, 70, 0, 0, 70, 0, 0}, {90, 10, 30, 0, 0, 30, 0, 0}}));
}

// What a note's items and charges lack of its total: goods less the discount (the header's, or
// the items' own), plus freight, expenses, insurance, the IPI rows and the substituted ICMS.
TEST(CalculosNota, FaltaParaOTotal)
{
    NotaFiscal n;
    CabecalhoNota& c = n.cabecalho;
    ItemNota a, b;
    a.quantidade = 2;
    a.preco = 100;
    a.desconto = 300;
    b.quantidade = 1;
    b.preco = 100;
    b.desconto = 200;
    n.itens = {a, b};
    TributoItem ipi;
    ipi.tributo = u"IPI"_s;
    ipi.valor = 1500;
    n.tributos = {ipi};
    c.frete = 1000;
    c.despAcessorias = 400;
    c.seguro = 600;
    c.icmsST = 250;
    // 300,00 − 5,00 + 10,00 + 4,00 + 6,00 + 15,00 + 2,50 = 332,50.
    c.totalNota = 33250;
    EXPECT_EQ(FaltaParaOTotal(n), 0);
    c.desconto = 1500; // the header's discount in place of the items' own
    EXPECT_EQ(FaltaParaOTotal(n), 1000);
    c.totalNota = 30000;
    EXPECT_EQ(FaltaParaOTotal(n), -2250);
    c.temTotal = false;
    EXPECT_EQ(FaltaParaOTotal(n), std::nullopt);
}

TEST(CalculosNota, PartilhaSemBaseOuComEncargoNegativo)
{
    // No charges: nothing to refuse, whatever the total.
    EXPECT_FALSE(RecusaDosEncargos({0, 0, 0, 0, std::nullopt}));
    // Charges with B = 0 or without a total are refused, and a negative charge.
    EXPECT_EQ(RecusaDosEncargos({0, 1000, 0, 0, 1000}), RecusaPartilha::BaseNula);
    EXPECT_EQ(RecusaDosEncargos({0, 1000, 0, 0, std::nullopt}), RecusaPartilha::BaseNula);
    EXPECT_EQ(RecusaDosEncargos({-100, 0, 0, 0, 5000}), RecusaPartilha::EncargoNegativo);
    EXPECT_FALSE(RecusaDosEncargos({100, 0, 0, 0, 5000}));
}

TEST(CalculosNota, BasePropostaEValorDoTributo)
{
    // Value 980,00, freight 50,00, expenses 10,00, insurance 5,00, discount 20,00.
    const ItemParaTributo item{98000, 5000, 1000, 500, 2000};
    EXPECT_EQ(BaseProposta(u"ICMS"_s, u"1"_s, item), 104500);
    EXPECT_EQ(BaseProposta(u"IPI"_s, u"1"_s, item), 101500);
    EXPECT_EQ(BaseProposta(u"ISSQN"_s, u"1"_s, item), 100000);
    EXPECT_EQ(BaseProposta(u"ICMS"_s, u"2"_s, item), 0);
    EXPECT_EQ(ValorDoTributo(104500, 0, 18), 18810);
    EXPECT_EQ(ValorDoTributo(104500, 4500, 18), 18000);
    EXPECT_EQ(ValorDoTributo(100000, 10000, 18), 16200);
    EXPECT_EQ(ValorDoTributo(333, 0, 2.5), 8); // 8,325 cents
    EXPECT_EQ(ValorFinalItem(2, 500, 2000), 98000);
}

TEST(CalculosNota, TotaisEPartesPorLinha)
{
    NotaFiscal n;
    ItemNota a, b;
    a.quantidade = 2;
    a.preco = 10;
    b.quantidade = 1.2345;
    b.preco = 3;
    n.itens = {a, b};
    TributoItem icms, ipi;
    icms.baseCalculo = ipi.baseCalculo = 10000;
    icms.valor = 1800;
    ipi.valor = 1000;
    n.tributos = {icms, ipi};
    const TotaisNota t = TotaisDaNota(n);
    EXPECT_EQ(t.produtos, 2370); // 20,00 + 3,7035 rounded once
    EXPECT_EQ(t.contabil, 22800);

    n.tributos << TributoItem{};
    n.cabecalho.icmsST = 1000;
    n.cabecalho.totalPis = 1;
    n.cabecalho.totalCofins = 0;
    // PIS and COFINS fall on the item's value: the second row, exempt from ICMS (no base),
    // keeps them.
    n.tributos[0].valorFinalItem = 100000;
    n.tributos[1].valorFinalItem = 20000;
    n.tributos[1].baseCalculo = 0;
    RepartePorLinha(n);
    // Without ICMS rows the ICMS-ST goes to every row by its item's value, the parts adding to
    // the header's.
    const std::vector<Centavos> partes{833, 167, 0};
    for (qsizetype k = 0; k < n.tributos.size(); ++k) {
        const TributoItem& r = n.tributos[k];
        EXPECT_EQ(r.icmsST, partes[size_t(k)]);
        EXPECT_EQ(r.vICMSST, partes[size_t(k)]);
        EXPECT_EQ(r.cofins, 0);
    }
    EXPECT_EQ(n.tributos[0].pis, 650);
    EXPECT_EQ(n.tributos[1].pis, 130);
    n.cabecalho.totalCofins = 5;
    RepartePorLinha(n);
    EXPECT_EQ(n.tributos[0].cofins, 3000);
    EXPECT_EQ(n.tributos[1].cofins, 600);
}

// The save shares the header's ICMS-ST by the weight the rows state: rows that add to the header
// keep their parts (an imported CST 90 item holding all of it), rows that do not are shared again
// by their own parts, rows without parts by their items' values.
TEST(CalculosNota, SubstituicaoPeloPesoDasLinhas)
{
    struct Caso {
        const char* nome;
        std::vector<Centavos> valores, proprias;
        Centavos cabecalho;
        std::vector<Centavos> esperadas;
    };
    for (const Caso& c : {
             Caso{"imported, one CST 90 item", {10000, 45000}, {0, 5310}, 5310, {0, 5310}},
             Caso{"typed, none yet", {20000, 10000}, {0, 0}, 1000, {667, 333}},
             Caso{"old parts not adding",
                  {10000, 10000, 10000},
                  {333, 333, 333},
                  1000,
                  {334, 333, 333}},
             Caso{"header changed", {10000, 45000}, {0, 5310}, 6000, {0, 6000}},
             Caso{"no values", {0, 0, 0}, {0, 0, 0}, 1000, {334, 333, 333}},
         }) {
        SCOPED_TRACE(c.nome);
        NotaFiscal n;
        for (size_t k = 0; k < c.valores.size(); ++k) {
            TributoItem t;
            t.tributo = u"ICMS"_s;
            t.valorFinalItem = c.valores[k];
            t.baseIcmsST = t.vICMSST = t.icmsST = c.proprias[k];
            n.tributos << t;
        }
        n.cabecalho.icmsST = n.cabecalho.baseIcmsST = c.cabecalho;
        RepartePorLinha(n);
        for (size_t k = 0; k < c.valores.size(); ++k) {
            const TributoItem& t = n.tributos[qsizetype(k)];
            EXPECT_EQ(t.vICMSST, c.esperadas[k]) << k;
            EXPECT_EQ(t.icmsST, c.esperadas[k]) << k;
            EXPECT_EQ(t.baseIcmsST, c.esperadas[k]) << k;
        }
    }
}

// Each amount of the header spread over the rows adds to the header's to the cent: the
// ICMS-ST and its base over the ICMS rows (an IPI row takes none), the withholdings over every
// row.
TEST(CalculosNota, PartesDoCabecalhoSomamOCabecalho)
{
    struct Caso {
        int icms, ipi;
        Centavos total;
        std::vector<Centavos> partesIcms;
    };
    for (const Caso& c :
         {Caso{3, 0, 1000, {334, 333, 333}}, Caso{6, 0, 100, {17, 17, 17, 17, 16, 16}},
          Caso{2, 2, 1000, {500, 500}}}) {
        SCOPED_TRACE(c.total);
        NotaFiscal n;
        for (int k = 0; k < c.icms + c.ipi; ++k) {
            TributoItem t;
            t.tributo = k < c.icms ? u"ICMS"_s : u"IPI"_s;
            n.tributos << t;
        }
        CabecalhoNota& h = n.cabecalho;
        h.icmsST = h.baseIcmsST = h.irRetido = h.prevRetida = h.baseIRRF = h.basePrevRetida =
            h.pisST = h.cofinsST = c.total;
        RepartePorLinha(n);
        Centavos ir = 0, prev = 0, baseIr = 0, basePrev = 0, pisST = 0, cofinsST = 0;
        for (qsizetype k = 0; k < n.tributos.size(); ++k) {
            const TributoItem& t = n.tributos[k];
            const Centavos st = k < c.icms ? c.partesIcms[size_t(k)] : 0;
            EXPECT_EQ(t.icmsST, st);
            EXPECT_EQ(t.vICMSST, st);
            EXPECT_EQ(t.baseIcmsST, st);
            ir += t.irRetido;
            prev += t.prevRetida;
            baseIr += t.baseIRRF;
            basePrev += t.basePrevRetida;
            pisST += t.vPISST;
            cofinsST += t.vCOFINSST;
        }
        for (const Centavos soma : {ir, prev, baseIr, basePrev, pisST, cofinsST})
            EXPECT_EQ(soma, c.total);
    }
}
