#include "PresumidoTeste.h"
#include "declarations/sped/contribuicoes/ContribuicoesDoPeriodo.h"
#include "taxes/presumido/LucroDistribuir.h"

namespace {

// Cents of a cell; -1 for a cell without amount.
qint64 Centavos(const std::optional<Milionesimos>& v)
{
    return v ? EmCentavos(*v) : -1;
}

qint64 Presumido(const TabelaLucroDistribuir& t, int linha)
{
    return Centavos(t[linha].presumido);
}

qint64 Contabil(const TabelaLucroDistribuir& t, int linha)
{
    return Centavos(t[linha].contabil);
}

const QDate HojeTeste(2025, 6, 10);

// 93.750,00 of revenue at 32 % booked without a document in each of the first months of 2024: a
// presumed profit and an IRPJ base of 30.000,00 a month.
EntradasLucroDistribuir TresMeses(int meses)
{
    QVector<CreditosAno::Credito> creditos;
    for (int mes = 1; mes <= 3; ++mes)
        creditos << CreditosAno::Credito{{3, 1, 1, 3, 1}, mes, 9375000};
    const CreditosAno ano(2024, creditos);
    ContribuicoesDocumentos semDocumento;
    semDocumento.semDocumento = 9375000;
    EntradasLucroDistribuir e;
    for (int mes = 1; mes <= meses; ++mes)
        e.meses << ImpostosDoMesDe(ano, mes, QDate(2020, 1, 1), HojeTeste, semDocumento);
    return e;
}

} // namespace

TEST(LucroDistribuir, TresMesesComAdicionalDoLimiteMensal)
{
    EntradasLucroDistribuir e = TresMeses(3);
    e.outrosImpostos = 30000;
    e.lucroContabil = 5000000;
    const TabelaLucroDistribuir t = MontaLucroDistribuir(e, 0);
    ASSERT_EQ(t.size(), 15);
    EXPECT_EQ(Presumido(t, 0), 9000000);
    // Each month alone: 15 % of 30.000,00 and 10 % of what passes 20.000,00.
    EXPECT_EQ(Presumido(t, 2), 3 * (450000 + 100000));
    EXPECT_EQ(Presumido(t, 3), 3 * 270000); // CSLL: 9 % of 32 %
    EXPECT_EQ(Presumido(t, 4), 182814);     // PIS: 3 × 609,375 each rounded to 609,38
    EXPECT_EQ(Presumido(t, 5), 3 * 281250); // COFINS 3 %
    EXPECT_EQ(Presumido(t, 6), 30000);
    // 90.000,00 − (16.500,00 + 8.100,00 + 1.828,14 + 8.437,50 + 300,00).
    EXPECT_EQ(t[8].presumido, Milionesimos(54834360000));
    EXPECT_EQ(Contabil(t, 0), 5000000);
    EXPECT_EQ(Contabil(t, 8), 5000000);
    for (int linha : {2, 3, 4, 5, 6})
        EXPECT_FALSE(t[linha].contabil) << linha;
    for (int linha : {11, 12})
        EXPECT_FALSE(t[linha].presumido) << linha;
    for (int vazia : {1, 7, 10, 13})
        EXPECT_TRUE(t[vazia].legenda.isEmpty() && !t[vazia].presumido && !t[vazia].contabil);
    QVector<int> negritos;
    for (int i = 0; i < t.size(); ++i)
        if (t[i].negrito)
            negritos << i;
    EXPECT_EQ(negritos, (QVector<int>{0, 8, 9, 14}));
}

TEST(LucroDistribuir, SaldosAPartirDoQueJaFoiDistribuido)
{
    // The equity balances by the balance rule: 5.000,00 of profits kept (a credit), 1.500,00
    // distributed this year (a debit).
    const auto comSaldos = [](EntradasLucroDistribuir e) {
        e.saldoLucrosAcumulados = -500000;
        e.saldoDistribuidos = 150000;
        return e;
    };
    struct Caso {
        const char* nome;
        EntradasLucroDistribuir entradas;
        qint64 ja;
        qint64 aDistribuir, saldoPresumido, saldoContabil;
    };
    EntradasLucroDistribuir prejuizo = comSaldos(TresMeses(3));
    prejuizo.lucroContabil = -1000000;
    EntradasLucroDistribuir impostos = TresMeses(3);
    impostos.outrosImpostos = 10000000;
    const Caso casos[] = {
        // Month 0: no tax and no statement, the whole year's equity balances still shown.
        {"mes zero", comSaldos({}), 0, 0, 0, 500000 - 150000},
        // 55.134,36 to distribute.
        {"ja distribuido acima da linha 8", comSaldos(TresMeses(3)), 100000000, 5513436, 0, 0},
        {"prejuizo contabil", prejuizo, 100000, 5513436, 5413436, 0},
        // A negative amount to distribute stays in row 8; only the balance stops at 0.
        {"impostos acima do presumido", impostos, 0, -4486564, 0, 0},
    };
    for (const Caso& c : casos) {
        const TabelaLucroDistribuir t = MontaLucroDistribuir(c.entradas, c.ja);
        EXPECT_EQ(Presumido(t, 8), c.aDistribuir) << c.nome;
        EXPECT_EQ(Presumido(t, 9), c.ja) << c.nome;
        EXPECT_EQ(Contabil(t, 9), c.ja) << c.nome;
        EXPECT_EQ(Contabil(t, 8), c.entradas.lucroContabil) << c.nome;
        EXPECT_EQ(Contabil(t, 11), -c.entradas.saldoLucrosAcumulados) << c.nome;
        EXPECT_EQ(Contabil(t, 12), -c.entradas.saldoDistribuidos) << c.nome;
        EXPECT_EQ(Presumido(t, LinhaSaldosADistribuir), c.saldoPresumido) << c.nome;
        EXPECT_EQ(Contabil(t, LinhaSaldosADistribuir), c.saldoContabil) << c.nome;
    }
    const TabelaLucroDistribuir zero = MontaLucroDistribuir({}, 0);
    for (int linha : {0, 2, 3, 4, 5, 6, 8, 9, 14})
        EXPECT_EQ(Presumido(zero, linha), 0) << linha;
}

namespace {

class LeituraLucroDistribuir : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        DefineLeituraContribuicoesDocumentos(ContribuicoesDoPeriodo);
        EmpresaPresumida(db(), QDate(2020, 1, 1));
    }
    QSqlDatabase db() const { return banco.db(); }

    EntradasLucroDistribuir Le(int mes, Programa programa = Programa::Brevant) const
    {
        DefineProgramaAtual(programa);
        return LeEntradasLucroDistribuir(db(),
                                         {EmpresaTeste, 2024, mes, QDate(2020, 1, 1), HojeTeste,
                                          &DemonstracoesAtuais(), TipoPlano::Comum});
    }

    BancoTeste banco{GetParam()};
};

// Accounts of the standard chart.
constexpr int ICMSSobreVendas = 408;     // 4.2.2.4.1
constexpr int PisSobreFaturamento = 409; // 4.2.2.4.2
constexpr int ISSSobreServicos = 411;    // 4.2.2.4.4
constexpr int IPISobreVendas = 413;      // 4.2.2.4.6
constexpr int LucrosAcumulados = 179;    // 2.4.5.1.1
constexpr int LucrosDistribuidos = 214;  // 2.4.5.1.2

} // namespace

TEST_P(LeituraLucroDistribuir, LivrosDoAnoAteOMes)
{
    const int receita = ContaPresumida(db(), {3, 1, 1, 3, 1});
    for (int mes = 1; mes <= 3; ++mes)
        LancaLP(db(), QDate(2024, mes, 10), receita, 93750);
    LancaLP(db(), QDate(2024, 4, 10), receita, 1000); // after the month
    // Other taxes: credits to the five accounts in the month alone.
    LancaLP(db(), QDate(2024, 3, 31), ICMSSobreVendas, 300);
    LancaLP(db(), QDate(2024, 2, 29), ISSSobreServicos, 200);            // an earlier month
    LancaLP(db(), QDate(2024, 3, 15), ICMSSobreVendas, 50, true, false); // a debit
    LancaLP(db(), QDate(2024, 3, 15), PisSobreFaturamento, 100);         // not one of the five
    LancaLP(db(), QDate(2024, 3, 15), IPISobreVendas, 70, false);        // not in these books
    ExecutaSQL(db(),
               QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                              "codccredito, valor, historico, SS, LP) VALUES (?, ?, ?, ?, 900, "
                              "'OUTRA', FALSE, TRUE)"),
               {EmpresaTeste + 1, QDate(2024, 3, 15), CaixaPresumido, ICMSSobreVendas});
    // Equity: the kept profits from 31 December of the year before, the year's distribution.
    LancaLP(db(), QDate(2023, 12, 30), LucrosAcumulados, 1000);
    LancaLP(db(), QDate(2023, 12, 31), LucrosAcumulados, 5000);
    LancaLP(db(), QDate(2024, 11, 20), LucrosDistribuidos, 1500, true, false);

    const EntradasLucroDistribuir e = Le(3);
    ASSERT_EQ(e.meses.size(), 3);
    EXPECT_EQ(EmCentavos(*e.meses[2].irpj[5].valor), 3000000);
    EXPECT_EQ(e.outrosImpostos, 30000);
    // The income statement to 31/03: the revenue, and 4.2.2.4's net credits of 550,00.
    EXPECT_EQ(e.lucroContabil, 28125000 + 55000);
    EXPECT_EQ(e.saldoLucrosAcumulados, -500000);
    EXPECT_EQ(e.saldoDistribuidos, 150000);
    const TabelaLucroDistribuir t = MontaLucroDistribuir(e, 0);
    EXPECT_EQ(Contabil(t, LinhaSaldosADistribuir), 28180000 + 500000 - 150000);
    // The book profit is the statement's net result in Orlumo too.
    EXPECT_EQ(Le(3, Programa::Orlumo).lucroContabil, e.lucroContabil);

    const EntradasLucroDistribuir zero = Le(0);
    EXPECT_TRUE(zero.meses.isEmpty());
    EXPECT_EQ(zero.outrosImpostos, 0);
    EXPECT_EQ(zero.lucroContabil, 0);
    EXPECT_EQ(zero.saldoLucrosAcumulados, -500000);
    EXPECT_EQ(zero.saldoDistribuidos, 150000);
}

INSTANTIATE_TEST_SUITE_P(Motores, LeituraLucroDistribuir, ::testing::ValuesIn(MotoresDeTeste()),
                         NomeDoMotor);
