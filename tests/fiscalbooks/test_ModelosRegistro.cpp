/*
 * Fiscal lines are turned by MontaRegistro into a table of printed cells, according to a model
 * looked up by its code, and the cells are compared with figures worked by hand. Row 0 of a table
 * holds the headings, the printed lines follow from row 1, and the last row carries the totals.
 * One fiscal line can spread over several printed rows, since what its value holds beyond base and
 * tax is shown apart. Input amounts are mostly in cents, and output is formatted text.
 */
#include "LinhaDeTeste.h"
#include "fiscalbooks/registros/ModelosRegistro.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The totals are the last eight cells of the last row: four for ICMS, then four for IPI. P2 orders
// each four as base, code 2, code 3, tax; P1 as base, code 3, tax, code 2. It needs a table built
// from at least one line, as an empty one has a single cell.
QStringList Totais(const TabelaRegistro& t)
{
    return t.celulas().last().mid(t.celulas().last().size() - 8);
}

TEST(ModelosRegistro, SemLinhasUmaCelulaVazia)
{
    for (const char* codigo : {"P1", "P1A", "P1Alt", "P2", "P2A"}) {
        const TabelaRegistro t =
            MontaRegistro(*ModeloRegistroPorCodigo(QString::fromLatin1(codigo)), {});
        // An empty register is one row with one empty cell, without headings or totals, so nothing
        // may index into it as into a filled table.
        EXPECT_EQ(t.celulas(), QList<QStringList>{QStringList{QString()}}) << codigo;
        EXPECT_EQ(t.n(), 0);
    }
    // An unknown code gives null, so the direct dereferences in these tests hold only for known
    // codes.
    EXPECT_EQ(ModeloRegistroPorCodigo(u"P9"_s), nullptr);
}

TEST(ModelosRegistro, P1BaseDoIpiComAcessoriosEImpostoDaLinha)
{
    // IPI base 1.000 + 10 + 20 + 5 + 15, 10 %: 1.050,00, and the tax the row states (7,77). The
    // ICMS row's reduction (200,00) and what its value of 1.100,00 holds beyond its base and
    // reduction (100,00) follow it on rows of codes 2 and 3, as the IPI row's 42,23 beyond its
    // base and tax; a code-2 or code-3 row shows its value under "BC/VO".
    LinhaFiscal ipi = LinhaDeTeste(u"IPI"_s, u"1"_s, 100000, 10, 777);
    ipi.despesas = 1000;
    ipi.frete = 2000;
    ipi.seguro = 500;
    ipi.desconto = 1500;
    LinhaFiscal icms = LinhaDeTeste(u"ICMS"_s, u"1"_s, 100000, 5, 9600);
    icms.reducao = 20000;
    // baseLiquida is in reais, unlike the cents around it: 800 prints as 800,00, the base of
    // 1.000,00 less the reduction of 200,00.
    icms.baseLiquida = 800;
    const LinhaFiscal dois = LinhaDeTeste(u"ICMS"_s, u"2"_s, 0);
    const LinhaFiscal tres = LinhaDeTeste(u"IPI"_s, u"3"_s, 0);
    const TabelaRegistro t =
        MontaRegistro(*ModeloRegistroPorCodigo(u"P1"_s), {icms, ipi, dois, tres});
    ASSERT_EQ(t.n(), 7);
    ASSERT_EQ(t.celulas()[0].size(), 26);
    EXPECT_EQ(t.celulas()[0][7], u"Val. Cont."_s);
    const QStringList vazias(3);
    // Each group is the ICMS code, base, rate and tax, then the IPI code, base and tax. ICMS is
    // contained in the value, so its remainder is 1.100,00 - 800,00 - 200,00 = 100,00. IPI comes
    // on top, so its tax is taken off too: 1.100,00 - 1.050,00 - 7,77 = 42,23.
    const QList<QStringList> grupos{
        {u"1"_s, u"800,00"_s, u"5,00"_s, u"96,00"_s, {}, {}, {}},
        QStringList{u"2"_s, u"200,00"_s} + vazias + QStringList{{}, {}},
        QStringList{u"3"_s, u"100,00"_s} + vazias + QStringList{{}, {}},
        {{}, {}, {}, {}, u"1"_s, u"1.050,00"_s, u"7,77"_s},
        {{}, {}, {}, {}, u"3"_s, u"42,23"_s, {}},
        QStringList{u"2"_s, u"1.100,00"_s} + vazias + QStringList{{}, {}},
        {{}, {}, {}, {}, u"3"_s, u"1.100,00"_s, {}},
    };
    for (int i = 1; i <= t.n(); ++i)
        EXPECT_EQ(t.celulas()[i].mid(10, 7), grupos[i - 1]) << i;
    EXPECT_EQ(t.celulas()[1][0], u"11/03/2024"_s);
    EXPECT_EQ(t.celulas()[1][2], u"1-"_s);
    EXPECT_EQ(t.celulas()[1][6], u"SC"_s);
    // A part shows no document and no accounting value again.
    EXPECT_EQ(t.celulas()[2].mid(0, 8).join(QString()), QString());
    // Row numbers start at 1: rows 2 and 3 continue the ICMS line and row 5 the IPI line, while
    // row 4 opens a line of its own.
    EXPECT_TRUE(t.parte(2) && t.parte(3) && !t.parte(4) && t.parte(5));
    // Swapped: code-3 value before the tax, the code-2 value last.
    EXPECT_EQ(Totais(t), (QStringList{u"800,00"_s, u"100,00"_s, u"96,00"_s, u"1.300,00"_s,
                                      u"1.050,00"_s, u"1.142,23"_s, u"7,77"_s, u"0,00"_s}));
    // Each of the four lines carries 1.100,00, yet the accounting total holds it once and not as
    // 4.400,00.
    EXPECT_EQ(t.totalContabil(), 110000);
    // Columns 18 to 25 of the 26 are reserved for the totals and stay blank on a line.
    EXPECT_TRUE(t.celulas()[1].mid(18).join(QString()).isEmpty());
}

TEST(ModelosRegistro, P1AUmGrupoParaOsDoisImpostos)
{
    // The additional expenses of 10,00 do not enter the base here: P1A prints the net base of
    // 800,00, whereas P1 adds them for IPI.
    LinhaFiscal ipi = LinhaDeTeste(u"IPI"_s, u"1"_s, 100000, 5, 777);
    ipi.reducao = 20000;
    ipi.baseLiquida = 800;
    ipi.despesas = 1000;
    const LinhaFiscal outro = LinhaDeTeste(u"PIS"_s, u"1"_s, 5000, 1.65, 80);
    const TabelaRegistro t = MontaRegistro(*ModeloRegistroPorCodigo(u"P1A"_s), {ipi, outro});
    ASSERT_EQ(t.celulas()[0].size(), 24);
    EXPECT_EQ(t.celulas()[1].mid(10, 5),
              (QStringList{u"IPI"_s, u"1"_s, u"800,00"_s, u"5,00"_s, u"7,77"_s}));
    // A tax other than ICMS and IPI is listed by name and code but shows no amounts, and it
    // reaches neither group of totals.
    EXPECT_EQ(t.celulas()[2].mid(10, 5), (QStringList{u"PIS"_s, u"1"_s, {}, {}, {}}));
    EXPECT_EQ(Totais(t), (QStringList{u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"800,00"_s,
                                      u"200,00"_s, u"0,00"_s, u"7,77"_s}));
}

TEST(ModelosRegistro, P2IsentasEOutrasEP2ASoIcms)
{
    const QList<LinhaFiscal> linhas{LinhaDeTeste(u"ICMS"_s, u"2"_s, 0),
                                    LinhaDeTeste(u"IPI"_s, u"3"_s, 0),
                                    LinhaDeTeste(u"ICMS"_s, u"1"_s, 50000, 18, 9000)};
    const TabelaRegistro p2 = MontaRegistro(*ModeloRegistroPorCodigo(u"P2"_s), linhas);
    ASSERT_EQ(p2.celulas()[0].size(), 23);
    // In P2 the value of a code-2 row goes to column 12 and that of a code-3 row to column 13,
    // with base, rate and tax left blank.
    EXPECT_EQ(p2.celulas()[1].mid(3, 11), (QStringList{u"10"_s,
                                                       u"PR"_s,
                                                       u"1.100,00"_s,
                                                       {},
                                                       u"1102"_s,
                                                       u"ICMS"_s,
                                                       {},
                                                       {},
                                                       {},
                                                       u"1.100,00"_s,
                                                       {}}));
    EXPECT_EQ(p2.celulas()[2][13], u"1.100,00"_s);
    // The taxed row's 1.100,00 beyond its base of 500,00 stands under "Outras": each tax's
    // columns add to its rows' value (ICMS 500,00 + 1.100,00 + 600,00 = 2 x 1.100,00).
    EXPECT_EQ(p2.celulas()[3][13], u"600,00"_s);
    EXPECT_EQ(Totais(p2), (QStringList{u"500,00"_s, u"1.100,00"_s, u"600,00"_s, u"90,00"_s,
                                       u"0,00"_s, u"0,00"_s, u"1.100,00"_s, u"0,00"_s}));
    // The entries in the layout of exits show the state of origin.
    const TabelaRegistro alt = MontaRegistro(*ModeloRegistroPorCodigo(u"P1Alt"_s), linhas);
    // The same column holds PR in P2 and SC here, so the model decides which state is taken from
    // the line.
    EXPECT_EQ(alt.celulas()[1][4], u"SC"_s);

    const ModeloRegistro& p2a = *ModeloRegistroPorCodigo(u"P2A"_s);
    // The model lists ICMS as its only tax, so the IPI line is left out of the input below. With
    // no need to name the tax, the table has 22 columns against the 23 of P2.
    EXPECT_EQ(p2a.tributos, QStringList{u"ICMS"_s});
    const TabelaRegistro a = MontaRegistro(p2a, {linhas[0], linhas[2]});
    ASSERT_EQ(a.celulas()[0].size(), 22);
    EXPECT_EQ(a.celulas()[2].mid(7, 6),
              (QStringList{u"1102"_s, u"500,00"_s, u"18,00"_s, u"90,00"_s, {}, u"600,00"_s}));
    EXPECT_EQ(Totais(a), (QStringList{u"500,00"_s, u"1.100,00"_s, u"600,00"_s, u"90,00"_s,
                                      u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s}));
}

TEST(ModelosRegistro, TotaisSomamOsCentavosImpressos)
{
    // Three bases of 33,333 each print 33,33 and total 99,99.
    QList<LinhaFiscal> linhas;
    // Adding the unrounded bases would give 99,999 and print 100,00, which would not match the
    // three printed lines.
    for (int i = 0; i < 3; ++i)
        linhas << LinhaDeTeste(u"ICMS"_s, u"1"_s, CentavosDeReais(33.333), 18, 600);
    for (const char* codigo : {"P1", "P1A", "P2"}) {
        const TabelaRegistro t =
            MontaRegistro(*ModeloRegistroPorCodigo(QString::fromLatin1(codigo)), linhas);
        EXPECT_EQ(Totais(t)[0], u"99,99"_s) << codigo;
    }
}

} // namespace
