/*
 * Checks the tax rate BuscaAliquotasAnexo finds for a revenue account, using a made-up table with
 * round rates so that each expected figure can be added up by hand. Base builds a company to which
 * no special rule applies, Com changes a few of its arguments, and the helpers after it each set
 * up one family of rules. The cases then run in one loop against the same tables. Amounts are in
 * cents and rates in percent.
 */
#include "taxes/raziviv/Aliquotas.h"

#include <gtest/gtest.h>

namespace {

// Three brackets: up to 1.000.000,00, to 2.000.000,00 and to the annual limit.
TabelaAnexo TabelaSintetica()
{
    // The first two numbers bound the bracket in cents, both ends included. The third is the IRPJ
    // rate and the last two are ICMS and ISS, so in this bracket commerce pays 2,0 + 1,25 = 3,25
    // and services 2,0 + 2,5 = 4,5.
    FaixaAnexo a{0, 100000000, 2.0, 0.11, 0, 0, 0, 0.5, 1.25, 2.5};
    FaixaAnexo b{100000001, 200000000, 3.0, 0.11, 0, 0, 0, 0.5, 1.5, 3.5};
    FaixaAnexo c{200000001, LimiteAnualCentavos, 4.0, 0.11, 0, 0, 0, 0.5, 2.0, 4.5};
    return {a, b, c};
}

QHash<QString, TabelaAnexo> Tabelas()
{
    // The keys are upper case while the accounts below spell the annex in mixed case, so the
    // lookup has to ignore case.
    return {{QStringLiteral("ANEXO1"), TabelaSintetica()},
            {QStringLiteral("ANEXO3"), TabelaSintetica()},
            {QStringLiteral("ANEXO5"), TabelaSintetica()}};
}

// Commerce (annex I, IRPJ and ICMS), services (annex III, IRPJ and ISS), annex V (IRPJ, ISS).
ContaReceita Conta(const QString& anexo, bool icms, bool iss)
{
    ContaReceita c;
    c.codigo = 1;
    c.descricao = QStringLiteral("RECEITA");
    c.anexo = anexo;
    c.irpj = true;
    c.icms = icms;
    c.iss = iss;
    return c;
}

const ContaReceita Comercio = Conta(QStringLiteral("anexo1"), true, false);
const ContaReceita Servico = Conta(QStringLiteral("Anexo3"), false, true);
const ContaReceita AnexoV = Conta(QStringLiteral("ANEXO5"), false, true);

qint64 Reais(double reais)
{
    // The conversion to qint64 truncates toward zero, so half a cent is added away from zero
    // first; otherwise a product just under a whole cent would lose that cent.
    return qint64(reais * 100 + (reais >= 0 ? 0.5 : -0.5));
}

struct Caso {
    const char* nome;
    ContaReceita conta;
    ArgumentosAliquota a;
    double taxa;
};

// A company within every limit, twelve months in the previous year, in Santa Catarina.
ArgumentosAliquota Base(double receita12 = 500000)
{
    ArgumentosAliquota a;
    a.receitaBruta12Meses = Reais(receita12);
    a.receitaFaixa = a.receitaBruta12Meses;
    a.receitaAcumulada = a.receitaBruta12Meses;
    // With the sublimit at the annual limit, the sublimit rules stay out of a case unless it sets
    // them.
    a.sublimite = LimiteAnualCentavos;
    a.mesesAnoAnterior = 12;
    a.uf = QStringLiteral("SC");
    return a;
}

// ajuste runs last, on a finished Base, so it can move one revenue alone: the case with
// 2.500.000,00 in receitaFaixa keeps 100.000,00 in twelve months and still gets the last bracket,
// 4,0 + 2,0 = 6,0.
template <class F> ArgumentosAliquota Com(F ajuste, double receita12 = 500000)
{
    ArgumentosAliquota a = Base(receita12);
    ajuste(a);
    return a;
}

ArgumentosAliquota NoEstado(const char* uf, double receita12)
{
    // The state only changes the ICMS part. PR replaces it with a scale of its own: nothing up to
    // 360.000,00, then 2,0 + 0,67 = 2,67, and 4,0 + 3,4 = 7,4 at the limit. AL, BA and AM waive it
    // up to their ceiling, the ceiling included.
    return Com([uf](ArgumentosAliquota& a) { a.uf = QString::fromLatin1(uf); }, receita12);
}

ArgumentosAliquota Folha(double folha)
{
    // Revenue is fixed at 1.000.000,00, so 400.000,00 of payroll is a ratio of 0,40. From there
    // the table holds; below it the 2,0 gives way to 14,0, 14,5 or 15,0, with the ISS of 2,5 on
    // top.
    return Com([folha](ArgumentosAliquota& a) { a.folhaSalarios12Meses = Reais(folha); }, 1000000);
}

ArgumentosAliquota AnoAnterior(double receita, bool icmsFixo, bool issFixo)
{
    return Com([=](ArgumentosAliquota& a) {
        a.receitaAnoAnterior = Reais(receita);
        a.icmsValorFixo = icmsFixo;
        a.issValorFixo = issFixo;
    });
}

ArgumentosAliquota Sublimite(double sublimite, double acumulada, double fracao = 0.5)
{
    // Strictly between the sublimit and 1,2 times it, the ICMS comes back raised by 20%, at the
    // rate of the bracket holding the sublimit: 2,0 + 1,2 x 1,5 = 3,8. Above 2.400.000,00 the
    // whole rate rises: 1,2 x (2,0 + 2,0) = 4,8.
    return Com([=](ArgumentosAliquota& a) {
        a.sublimite = Reais(sublimite);
        a.receitaAcumulada = Reais(acumulada);
        a.fracaoExcedente = fracao;
    });
}

} // namespace

TEST(BuscaAliquotasAnexo, CasosDaTabelaDeFaixas)
{
    const QList<Caso> casos{
        {"dentro da primeira faixa", Comercio, Base(), 3.25},
        {"igual ao teto da faixa", Comercio, Base(1000000), 3.25},
        {"um centavo acima do teto", Comercio, Base(1000000.01), 4.5},
        {"receita da faixa acima do limite", Comercio,
         Com([](ArgumentosAliquota& a) { a.receitaFaixa = Reais(2500000); }, 100000), 6.0},
        {"anexo V razão 0,40", AnexoV, Folha(400000), 4.5},
        {"anexo V razão 0,35", AnexoV, Folha(350000), 16.5},
        {"anexo V razão 0,30", AnexoV, Folha(300000), 17.0},
        {"anexo V sem folha", AnexoV, Folha(0), 17.5},
        {"PR até 360.000", Comercio, NoEstado("PR", 360000), 2.0},
        {"PR acima de 360.000", Comercio, NoEstado("PR", 360000.01), 2.67},
        {"PR no limite", Comercio, NoEstado("PR", 2400000), 7.4},
        {"PR acima do limite", Comercio, NoEstado("PR", 2500000), 7.4},
        {"PR sem ICMS na conta", Servico, NoEstado("PR", 500000), 4.5},
        {"AL até 48.000", Comercio, NoEstado("AL", 48000), 2.0},
        {"AL acima de 48.000", Comercio, NoEstado("AL", 48000.01), 3.25},
        {"BA até 144.000", Comercio, NoEstado("BA", 144000), 2.0},
        {"BA acima de 144.000", Comercio, NoEstado("BA", 144000.01), 3.25},
        {"AM até 150.000", Comercio, NoEstado("AM", 150000), 2.0},
        {"AM acima de 150.000", Comercio, NoEstado("AM", 150000.01), 3.25},
        {"ICMS fixo com 120.000 no ano anterior", Comercio, AnoAnterior(120000, true, false), 2.0},
        {"ICMS fixo com 120.000,01", Comercio, AnoAnterior(120000.01, true, false), 3.25},
        {"ICMS fixo sem ICMS na conta", Servico, AnoAnterior(120000, true, false), 4.5},
        {"ICMS e ISS fixos: só o ICMS sai", Servico, AnoAnterior(120000, true, true), 4.5},
        {"ISS fixo", Servico, AnoAnterior(120000, false, true), 2.0},
        {"ano anterior acima do sublimite: ICMS do anexo I sai", Comercio,
         Com([](ArgumentosAliquota& a) {
             a.sublimite = Reais(1200000);
             a.receitaAnoAnterior = Reais(1300000);
         }),
         2.0},
        {"ano anterior acima do sublimite: ISS dos outros sai", Servico,
         Com([](ArgumentosAliquota& a) {
             a.sublimite = Reais(1200000);
             a.receitaAnoAnterior = Reais(1300000);
         }),
         2.0},
        {"fração zero: sem 20% nem corte", Comercio,
         Com([](ArgumentosAliquota& a) { a.receitaAcumulada = Reais(3000000); }), 3.25},
        {"sublimite igual ao limite anual", Comercio, Sublimite(2400000, 2000000), 3.25},
        {"acumulada igual a 1,2 x sublimite: não volta", Comercio, Sublimite(1200000, 1440000),
         2.0},
        {"acumulada igual ao sublimite: não volta", Comercio, Sublimite(1200000, 1200000), 2.0},
        {"acumulada entre o sublimite e 1,2 x: volta com 20%", Comercio,
         Sublimite(1200000, 1300000), 3.8},
        {"acumulada em 2.400.000: volta com 20%", Comercio, Sublimite(2100000, 2400000), 4.4},
        {"acumulada acima de 2.400.000: volta e tudo sobe 20%", Comercio,
         Sublimite(2100000, 2400000.01), 4.8},
        {"ano anterior e ano corrente acima: a parcela sai uma vez", Comercio,
         Com([](ArgumentosAliquota& a) {
             // Both the previous and the current year ask for the ICMS to go. Taking the 1,25 off
             // twice would give 2,55 instead of 3,8.
             a.sublimite = Reais(1200000);
             a.receitaAnoAnterior = Reais(1300000);
             a.receitaAcumulada = Reais(1300000);
             a.fracaoExcedente = 0.5;
         }),
         3.8},
    };
    for (const Caso& c : casos) {
        const auto taxa = BuscaAliquotasAnexo(c.conta, c.a, Tabelas());
        // ASSERT ends the test here, before an empty optional is dereferenced below.
        ASSERT_TRUE(taxa.has_value()) << c.nome;
        EXPECT_NEAR(*taxa, c.taxa, 1e-9) << c.nome;
    }
}

TEST(BuscaAliquotasAnexo, TabelaAusenteNaoDaTaxa)
{
    // An annex without a table gives an empty result, not a rate of zero, whether its table was
    // removed or never existed.
    QHash<QString, TabelaAnexo> semAnexoV = Tabelas();
    semAnexoV.remove(QStringLiteral("ANEXO5"));
    EXPECT_FALSE(BuscaAliquotasAnexo(AnexoV, Base(), semAnexoV).has_value());
    EXPECT_FALSE(
        BuscaAliquotasAnexo(Conta(QStringLiteral("Anexo9"), false, true), Base(), Tabelas())
            .has_value());
}
