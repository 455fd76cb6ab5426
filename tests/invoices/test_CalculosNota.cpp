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

TEST(CalculosNota, PartilhaDosEncargosPorItem)
{
    // Total 1.100,00 with freight 100,00: B = 1.000,00; 2 × 125,00 takes 25,00 of freight.
    EncargosNota frete{0, 10000, 0, 0, 110000};
    PartilhaItem p = *PartilhaEncargos(frete, 2, 125, 25000, 0).partilha;
    EXPECT_EQ(p.frete, 2500);
    EXPECT_EQ(p.freteBase, 2500);
    EXPECT_EQ(p.despesas + p.seguro + p.despesasBase + p.seguroBase, 0);
    EXPECT_EQ(p.valor, 25000);

    // Total 950,00 with discount 50,00: an item of 400,00 takes 20,00 and is worth 380,00; the
    // item's own discount is not used.
    EncargosNota desconto{5000, 0, 0, 0, 95000};
    p = *PartilhaEncargos(desconto, 1, 400, 40000, 999).partilha;
    EXPECT_EQ(p.desconto, 2000);
    EXPECT_EQ(p.valor, 38000);

    // Total 4,00 with freight 1,00: three items of 1,00 take 0,33 each (not reconciled).
    EncargosNota tres{0, 100, 0, 0, 400};
    EXPECT_EQ(PartilhaEncargos(tres, 1, 1, 100, 0).partilha->frete, 33);

    // Expenses and insurance follow the value in the items list, price × quantity in the other.
    EncargosNota todos{0, 0, 1000, 1000, 12000};
    p = *PartilhaEncargos(todos, 1, 60, 5000, 1000).partilha;
    EXPECT_EQ(p.despesas, 500);
    EXPECT_EQ(p.despesasBase, 600);
    EXPECT_EQ(p.seguroBase, 600);
    EXPECT_EQ(p.desconto, 1000);
}

TEST(CalculosNota, PartilhaSemBaseOuComEncargoNegativo)
{
    // No charges: shares 0,00, whatever the total.
    const ResultadoPartilha semEncargos =
        PartilhaEncargos({0, 0, 0, 0, std::nullopt}, 1, 10, 1000, 0);
    ASSERT_TRUE(semEncargos.partilha);
    EXPECT_EQ(semEncargos.partilha->frete, 0);
    // Charges with B = 0 or without a total are refused.
    EXPECT_FALSE(PartilhaEncargos({0, 1000, 0, 0, 1000}, 1, 10, 1000, 0).partilha);
    EXPECT_FALSE(PartilhaEncargos({0, 1000, 0, 0, std::nullopt}, 1, 10, 1000, 0).partilha);
    const ResultadoPartilha negativo = PartilhaEncargos({-100, 0, 0, 0, 5000}, 1, 10, 1000, 0);
    EXPECT_FALSE(negativo.partilha);
    EXPECT_EQ(negativo.recusa, RecusaPartilha::EncargoNegativo);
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
    // Without ICMS rows the ICMS-ST goes to every row, the parts adding to the header's.
    const std::vector<Centavos> partes{334, 333, 333};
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
