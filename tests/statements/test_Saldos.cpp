/*
 * Checks two ways of reading balances against the same entries: FotoSaldos, loaded once per period
 * and then asked for many groups and accounts, and the direct queries SaldoGrupoContas and
 * SaldoContaAteDataCentavos. Balances are whole cents, debit minus credit, so revenue comes out
 * negative. Tests on the common set of entries call movimentos before they read the chart or take
 * a snapshot; the others post the few entries they need. Inventory values and month lengths are
 * checked at the end, apart from the entries.
 */
#include "ApoioDemonstracoes.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Transacao.h"
#include "entries/nucleo/SaldoConta.h"
#include "statements/nucleo/Saldos.h"

using namespace contas;

namespace {

class Saldos : public DemonstracoesTeste {
protected:
    // Entries that every filter of the balances has to sort out.
    void movimentos()
    {
        const QDate d(2024, 3, 10);
        lanca(d, Caixa, JurosAtivos, 1000.00);
        lanca(d, Salarios, Caixa, 300.25);
        lanca(d, ValeTransporte, Caixa, 40.10, OpcoesLancamento().daFilial(QStringLiteral("2")));
        lanca(d, Salarios, ValeTransporte, 55.55); // inside group 4.2.1
        lanca(d, Caixa, Caixa, 12.00);             // the same account on both sides
        // Takes back the 1.000,00 credited to JurosAtivos above, so group 3 tells the closing
        // filters apart: -1.250,00 without closing entries, +1.000,00 with them alone, -250,00
        // with both.
        lanca(QDate(2024, 12, 31), JurosAtivos, Resultado, 1000.00, OpcoesLancamento().encerrada());
        lanca(d, Caixa, JurosAtivos, 77.00, OpcoesLancamento().lp());
        lanca(d, Caixa, JurosAtivos, 66.00, OpcoesLancamento().daEmpresa(OutraEmpresa));
        // Dated before 2024, so only a period with an open start takes it in.
        lanca(QDate(2023, 6, 1), Aluguel, Caixa, 9.99);
        // The chart row is the other company's, but the 500,00 posted to it is in the books of
        // Empresa, so its cash side has no counterpart in the chart of Empresa.
        outra = conta({3, 3, 1, 1, 99}, "RECEITA DA OUTRA EMPRESA", OutraEmpresa);
        lanca(d, Caixa, outra, 500.00);
        propria = conta({3, 3, 1, 1, 98}, "RECEITA PROPRIA", Empresa);
        lanca(d, Caixa, propria, 250.00, OpcoesLancamento().daFilial(QStringLiteral("2")));
    }
    // Codes of the accounts movimentos adds. They are 0 until it runs, and gtest builds a new
    // fixture for each test, so a test that uses them must call it first.
    int outra = 0;
    int propria = 0;
};

// The snapshot gives every group what the group query gives, under every filter.
TEST_P(Saldos, FotoIgualASaldoGrupoContas)
{
    movimentos();
    const QList<QList<int>> grupos{{},        {1},          {1, 1, 1, 1, 1}, {3}, {3, 3, 1, 1},
                                   {4, 2, 1}, {4, 2, 1, 3}, {4, 2, 2},       {2}, {3, 3, 1, 1, 99}};
    const QList<PeriodoSaldos> periodos{
        {std::nullopt, QDate(2024, 12, 31)},
        {QDate(2024, 1, 1), QDate(2024, 12, 31), FiltroEncerramento::SemEncerramento},
        {QDate(2024, 1, 1), QDate(2024, 12, 31), FiltroEncerramento::SoEncerramento},
        {QDate(2024, 1, 1), QDate(2024, 12, 31), FiltroEncerramento::Todos, QStringLiteral("2")},
        {QDate(2024, 12, 31), QDate(2024, 1, 1)},
    };
    // Read after movimentos, so that propria is already in the chart the snapshot groups by.
    const PlanoEmpresa plano = LePlanoEmpresa(db(), Empresa);
    for (const PeriodoSaldos& p : periodos) {
        // One snapshot answers for all the groups of a period, the period that ends before it
        // starts included.
        const FotoSaldos foto = FotoSaldos::Le(db(), Empresa, programa(), p, plano);
        for (const QList<int>& g : grupos)
            EXPECT_EQ(foto.saldoGrupo(g), SaldoGrupoContas(db(), Empresa, programa(), p, g))
                << p.inicio.value_or(QDate()).toString().toStdString() << " " << int(p.encerramento)
                << " " << p.codfilial.toStdString() << " group size " << g.size();
    }
}

// What each filter keeps, in cents.
TEST_P(Saldos, FiltrosDoSaldo)
{
    movimentos();
    const auto saldo = [&](const PeriodoSaldos& p, const QList<int>& g) {
        return SaldoGrupoContas(db(), Empresa, programa(), p, g);
    };
    const QDate ini(2024, 1, 1), fim(2024, 12, 31);
    // Revenue: 1.000,00 + 250,00 of the company's own row; the other company's row, the other
    // books and the other company's entries stay out.
    EXPECT_EQ(saldo({ini, fim, FiltroEncerramento::SemEncerramento}, {3}), -125000);
    EXPECT_EQ(saldo({ini, fim, FiltroEncerramento::Todos}, {3}), -25000);
    EXPECT_EQ(saldo({ini, fim, FiltroEncerramento::SoEncerramento}, {3}), 100000);
    // Branch 2 has two entries, 40,10 of ValeTransporte and 250,00 of propria; only the second
    // touches group 3.
    EXPECT_EQ(saldo({ini, fim, FiltroEncerramento::Todos, QStringLiteral("2")}, {3}), -25000);
    // Group 4.2.1 nets the entry inside it.
    EXPECT_EQ(saldo({ini, fim}, {4, 2, 1}), 30025 + 4010);
    // The empty list takes the whole chart. Entries with both accounts in it net to zero, the
    // 12,00 from Caixa to itself too, which leaves the 500,00 debited to Caixa against outra.
    EXPECT_EQ(saldo({ini, fim}, {}), 50000)
        << "both sides of every entry, but the other company's chart row stays out";
    // A last day before the first is an empty period with balance zero, not an error.
    EXPECT_EQ(saldo({fim, ini}, {3}), 0);
}

// One account's balance is the entries' balance of the account, the same-account entry counting
// once as a debit.
TEST_P(Saldos, SaldoDaContaIgualAoDoLancamento)
{
    movimentos();
    const QDate fim(2024, 12, 31);
    const FotoSaldos foto = FotoSaldos::Le(db(), Empresa, programa(), {std::nullopt, fim},
                                           LePlanoEmpresa(db(), Empresa));
    // With the 12,00 entry counted as a debit, Caixa comes to 1.411,66, whereas in a group that
    // entry nets to nothing. outra has a balance here although its row is outside the company's
    // chart.
    for (int c : {Caixa, JurosAtivos, Salarios, ValeTransporte, Aluguel, propria, outra})
        EXPECT_EQ(foto.saldoConta(c),
                  SaldoContaAteDataCentavos(db(), Empresa, QStringLiteral("SS"), fim, c))
            << c;
}

// An entry of 10,125 is 10,13 on both engines, in the snapshot, the group query and an
// account's balance alike.
TEST_P(Saldos, MeioCentavoLongeDoZeroNosDoisMotores)
{
    lanca(QDate(2024, 5, 2), Salarios, Caixa, 10.125);
    lanca(QDate(2024, 5, 3), Aluguel, Caixa, 0.145);
    const PeriodoSaldos p{QDate(2024, 1, 1), QDate(2024, 12, 31)};
    const FotoSaldos foto =
        FotoSaldos::Le(db(), Empresa, programa(), p, LePlanoEmpresa(db(), Empresa));
    EXPECT_EQ(foto.saldoGrupo({4, 2, 1}), 1013);
    // Each entry is rounded before the sum: 10,13 + 0,15 = 10,28. Rounding the total of 10,27
    // would give 1027, and half to even would turn 10,125 into 10,12.
    EXPECT_EQ(foto.saldoGrupo({4}), 1028);
    EXPECT_EQ(SaldoGrupoContas(db(), Empresa, programa(), p, {4, 2, 1}), 1013);
    EXPECT_EQ(
        SaldoContaAteDataCentavos(db(), Empresa, QStringLiteral("SS"), QDate(2024, 12, 31), Caixa),
        -1028);
}

// Without a first day every entry up to the last counts, the oldest included; a date that is
// no date is refused, never read as an open bound.
TEST_P(Saldos, SemPrimeiroDiaContaTudoEDataNulaERecusada)
{
    lanca(QDate(1899, 12, 29), Salarios, Caixa, 1.00);
    lanca(QDate(2024, 5, 2), Salarios, Caixa, 2.00);
    const PeriodoSaldos tudo{std::nullopt, QDate(2024, 12, 31)};
    EXPECT_EQ(SaldoGrupoContas(db(), Empresa, programa(), tudo, {4}), 300);
    EXPECT_EQ(FotoSaldos::Le(db(), Empresa, programa(), tudo, LePlanoEmpresa(db(), Empresa))
                  .saldoGrupo({4}),
              300);
    // QDate() makes an optional that holds a null date, which differs from std::nullopt, the open
    // start used above.
    EXPECT_THROW(PeriodoSaldos(QDate(), QDate(2024, 12, 31)), ErroBanco);
    EXPECT_THROW(PeriodoSaldos(QDate(2024, 1, 1), QDate()), ErroBanco);
}

TEST_P(Saldos, DezMilLancamentosDeDezCentavos)
{
    {
        Transacao t(db());
        for (int i = 0; i < 10000; ++i)
            lanca(QDate(2024, 5, 1 + i % 28), Salarios, Caixa, 0.10);
        t.confirma();
    }
    const PeriodoSaldos p{QDate(2024, 1, 1), QDate(2024, 12, 31)};
    const FotoSaldos foto =
        FotoSaldos::Le(db(), Empresa, programa(), p, LePlanoEmpresa(db(), Empresa));
    // 0,10 has no exact binary form, so a sum kept in doubles would drift over 10.000 entries; the
    // balance must be exactly 1.000,00.
    EXPECT_EQ(foto.saldoGrupo({4}), 100000);
    EXPECT_EQ(SaldoGrupoContas(db(), Empresa, programa(), p, {4}), 100000);
}

TEST_P(Saldos, ValorDoInventario)
{
    const auto linha = [&](int ano, bool unico, double qtd, double v) {
        sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, "
            "valor) VALUES (?, ?, ?, 'ITEM', 'UN', ?, ?)",
            {Empresa, ano, unico, qtd, v});
    };
    linha(2021, true, 1, 5000);
    linha(2022, false, 10, 2.5);
    linha(2022, false, 4, 1);
    linha(2023, true, 1, 100);
    linha(2023, true, 1, 200);
    linha(2023, false, 3, 1);
    // Quantity times value, summed over the year: 2022 is 10 x 2,50 + 4 x 1,00 = 29,00, and 2023
    // adds 100,00 + 200,00 + 3 x 1,00 = 303,00. A year or company without rows gives 0.
    EXPECT_EQ(ValorInventario(db(), Empresa, 2021), 500000);
    EXPECT_EQ(ValorInventario(db(), Empresa, 2022), 2900);
    EXPECT_EQ(ValorInventario(db(), Empresa, 2023), 30300);
    EXPECT_EQ(ValorInventario(db(), Empresa, 2024), 0);
    EXPECT_EQ(ValorInventario(db(), OutraEmpresa, 2021), 0);
}

TEST(DiasDoMes, Tabela)
{
    // Month 0 answers 31, the same as December, while 13 and -1 answer 0.
    struct Caso {
        int mes, ano, dias, semBissexto;
    } casos[] = {{2, 2000, 29, 28}, {2, 2024, 29, 28}, {2, 2011, 28, 28}, {0, 2024, 31, 31},
                 {13, 2024, 0, 0},  {-1, 2024, 0, 0},  {4, 2024, 30, 30}, {12, 2024, 31, 31}};
    for (const Caso& c : casos) {
        EXPECT_EQ(DiasDoMes(c.mes, c.ano), c.dias) << c.mes << "/" << c.ano;
        EXPECT_EQ(DiasDoMesSemBissexto(c.mes), c.semBissexto) << c.mes;
    }
}

// Gives the TEST_P bodies their engines to run on; DiasDoMes is a plain TEST and runs once.
INSTANCIA_MOTORES(Saldos);

} // namespace
