#include "PresumidoTeste.h"
#include "declarations/sped/contribuicoes/ContribuicoesDoPeriodo.h"
#include "taxes/presumido/CalculoPisCofins.h"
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

// Revenue at 32 % booked without a document in the months of 2024, in cents.
CreditosAno ReceitaDosMeses(const QVector<std::pair<int, qint64>>& meses)
{
    QVector<CreditosAno::Credito> creditos;
    for (const auto& [mes, centavos] : meses)
        creditos << CreditosAno::Credito{{3, 1, 1, 3, 1}, mes, centavos};
    return CreditosAno(2024, creditos);
}

// The statement's taxes to the month: the quarters' IRPJ and CSLL, the months' PIS and COFINS.
EntradasLucroDistribuir AteOMes(const CreditosAno& ano, int meses,
                                const ContribuicoesDocumentos& documentos = {})
{
    EntradasLucroDistribuir e;
    for (int t = 1; t <= (meses + 2) / 3; ++t)
        e.trimestres << ImpostosDoTrimestreDe(ano, t, meses, QDate(2020, 1, 1), HojeTeste);
    for (int mes = 1; mes <= meses; ++mes)
        e.pisCofins << CalculaPisCofins(SomasPisCofinsDe(mes, documentos));
    return e;
}

// 93.750,00 of revenue at 32 % booked without a document in each of the first months of 2024: a
// presumed profit and an IRPJ base of 30.000,00 a month.
EntradasLucroDistribuir TresMeses(int meses)
{
    ContribuicoesDocumentos semDocumento;
    semDocumento.semDocumento = 9375000;
    return AteOMes(ReceitaDosMeses({{1, 9375000}, {2, 9375000}, {3, 9375000}}), meses,
                   semDocumento);
}

} // namespace

TEST(LucroDistribuir, TresMesesDeUmTrimestre)
{
    EntradasLucroDistribuir e = TresMeses(3);
    e.outrosImpostos = 30000;
    e.lucroContabil = 5000000;
    const TabelaLucroDistribuir t = MontaLucroDistribuir(e, 0);
    ASSERT_EQ(t.size(), 15);
    EXPECT_EQ(Presumido(t, 0), 9000000);
    // The quarter: 15 % of 90.000,00 and 10 % of what passes 60.000,00.
    EXPECT_EQ(Presumido(t, 2), 1350000 + 300000);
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

TEST(LucroDistribuir, ImpostosDeCadaTrimestreComoAJanelaOsCalcula)
{
    // Presumed bases at 32 %: January and February 10.000,00 each, March 44.000,00 (the first
    // quarter 64.000,00), April 50.000,00, May 30.000,00 (the second 80.000,00).
    const CreditosAno ano =
        ReceitaDosMeses({{1, 3125000}, {2, 3125000}, {3, 13750000}, {4, 15625000}, {5, 9375000}});
    struct Caso {
        int mes;
        qint64 presumido, ir, csll;
    };
    const Caso casos[] = {
        // The quarter so far: 15 % of 20.000,00, under the quarter's limit.
        {2, 2000000, 300000, 180000},
        // 9.600,00 + 10 % of the 4.000,00 over 60.000,00 (month by month it would be 12.000,00).
        {3, 6400000, 1000000, 576000},
        // And 12.000,00 + 2.000,00 for the second quarter so far (month by month 16.000,00).
        {5, 14400000, 1000000 + 1400000, 576000 + 720000},
        {6, 14400000, 1000000 + 1400000, 576000 + 720000},
    };
    for (const Caso& c : casos) {
        const TabelaLucroDistribuir t = MontaLucroDistribuir(AteOMes(ano, c.mes), 0);
        EXPECT_EQ(Presumido(t, 0), c.presumido) << c.mes;
        EXPECT_EQ(Presumido(t, 2), c.ir) << c.mes;
        EXPECT_EQ(Presumido(t, 3), c.csll) << c.mes;
        EXPECT_EQ(Presumido(t, 8), c.presumido - c.ir - c.csll) << c.mes;
    }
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
    // Equity: the profits kept from the years before 2024 (an opening balance of 2022, 2023's
    // result carried by its closing, what 2023 distributed, an adjustment typed in 2024), not
    // 2024's own result carried by its closing nor what comes after; the year's distribution.
    const auto encerramento = [&](const QDate& data, double valor) {
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                                  "codccredito, valor, historico, SS, LP, encerramento) VALUES "
                                  "(?, ?, 378, ?, ?, 'SALDO DA CONTA', FALSE, TRUE, TRUE)"),
                   {EmpresaTeste, data, LucrosAcumulados, valor});
    };
    LancaLP(db(), QDate(2022, 6, 30), LucrosAcumulados, 1000);
    encerramento(QDate(2023, 12, 31), 5000);
    LancaLP(db(), QDate(2023, 8, 10), LucrosDistribuidos, 800, true, false);
    LancaLP(db(), QDate(2024, 1, 1), LucrosAcumulados, 300);
    encerramento(QDate(2024, 12, 31), 7000);
    LancaLP(db(), QDate(2025, 1, 10), LucrosAcumulados, 400);
    LancaLP(db(), QDate(2024, 11, 20), LucrosDistribuidos, 1500, true, false);

    const EntradasLucroDistribuir e = Le(3);
    ASSERT_EQ(e.trimestres.size(), 1);
    ASSERT_EQ(e.pisCofins.size(), 3);
    EXPECT_EQ(EmCentavos(*e.trimestres[0].irpj[5].valor), 9000000);
    EXPECT_EQ(e.outrosImpostos, 30000);
    // The income statement to 31/03: the revenue, and 4.2.2.4's net credits of 550,00.
    EXPECT_EQ(e.lucroContabil, 28125000 + 55000);
    EXPECT_EQ(e.saldoLucrosAcumulados, -(100000 + 500000 - 80000 + 30000));
    // The distribution paid on 20/11 is not March's: a month shows what was paid by its end.
    EXPECT_EQ(e.saldoDistribuidos, 0);
    const TabelaLucroDistribuir t = MontaLucroDistribuir(e, 0);
    EXPECT_EQ(Contabil(t, LinhaSaldosADistribuir), 28180000 + 550000);
    EXPECT_EQ(Le(10).saldoDistribuidos, 0);
    EXPECT_EQ(Le(11).saldoDistribuidos, 150000);
    EXPECT_EQ(Le(11).saldoLucrosAcumulados, e.saldoLucrosAcumulados);
    // The book profit is the statement's net result in Orlumo too.
    EXPECT_EQ(Le(3, Programa::Orlumo).lucroContabil, e.lucroContabil);

    const EntradasLucroDistribuir zero = Le(0);
    EXPECT_TRUE(zero.trimestres.isEmpty());
    EXPECT_TRUE(zero.pisCofins.isEmpty());
    EXPECT_EQ(zero.outrosImpostos, 0);
    EXPECT_EQ(zero.lucroContabil, 0);
    EXPECT_EQ(zero.saldoLucrosAcumulados, e.saldoLucrosAcumulados);
    EXPECT_EQ(zero.saldoDistribuidos, 150000);
}

INSTANTIATE_TEST_SUITE_P(Motores, LeituraLucroDistribuir, ::testing::ValuesIn(MotoresDeTeste()),
                         NomeDoMotor);
