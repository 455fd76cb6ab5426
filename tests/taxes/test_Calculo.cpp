/*
 * Checks CalculaValoresDevidos with input built in memory, so rates, limits and messages are
 * verified without a database. Dezembro builds a complete and valid EntradaCalculo, a test then
 * changes the fields it is about, and the outcome is compared in cents. DevidoUnico serves the
 * tests that expect a single row; the others look into the ResultadoCalculo themselves. The
 * month's revenue stands twice in the input, as the positive receitaMes and as negative balances
 * in receitas, so a test that changes the amount normally has to change both.
 */
#include "taxes/raziviv/Calculo.h"

#include <gtest/gtest.h>

namespace {

qint64 Reais(double reais)
{
    // Adding half a cent and cutting off rounds a positive amount to the nearest cent: 14695.80
    // gives 1469580. The cut goes towards zero, so negative amounts are written as -Reais(x), not
    // Reais(-x).
    return qint64(reais * 100 + 0.5);
}

// Up to 1.000.000,00 the IRPJ share is 1 %, above it 2 %; ICMS 1 % throughout.
TabelaAnexo Tabela()
{
    // Limits are in cents and a bracket starts one cent after the one before it ends, so no
    // revenue falls between two.
    return {FaixaAnexo{0, 100000000, 1.0, 0, 0, 0, 0, 0, 1.0, 0},
            FaixaAnexo{100000001, 200000000, 2.0, 0, 0, 0, 0, 0, 1.0, 0},
            FaixaAnexo{200000001, LimiteAnualCentavos, 2.0, 0, 0, 0, 0, 0, 1.0, 0}};
}

ContaReceita Comercio(int codigo = 10, const QString& anexo = QStringLiteral("Anexo1"))
{
    ContaReceita c;
    c.codigo = codigo;
    c.descricao = QStringLiteral("VENDAS %1").arg(codigo);
    c.anexo = anexo;
    // Only these two taxes are switched on, so with Tabela() an account pays 2 % in the first
    // bracket and 3 % in the others.
    c.irpj = true;
    c.icms = true;
    return c;
}

Estabelecimento Matriz(const QString& uf = QStringLiteral("CE"), qint64 limite = Reais(1800000))
{
    return {QStringLiteral("M"), uf, limite, QStringLiteral("M1"), QStringLiteral("1")};
}

// December 2024 of a company active since 2020, in a state whose sublimit is 1.800.000,00:
// December 2023 brought 100.000,00 and the year's first eleven months add up to antes.
EntradaCalculo Dezembro(double antes, double mes)
{
    EntradaCalculo e;
    e.mes = 12;
    e.ano = 2024;
    e.inicioAtividade = QDate(2020, 1, 1);
    e.historico << MesHistorico{12, 2023, Reais(100000)};
    // The integer division may leave some centavos over, and November takes them: 1.750.000,00
    // gives ten months of 159.090,90 and one of 159.091,00. The sum must be exact because tests
    // stand right on a limit.
    const qint64 porMes = Reais(antes) / 11;
    for (int m = 1; m <= 11; ++m)
        e.historico << MesHistorico{m, 2024, m < 11 ? porMes : Reais(antes) - 10 * porMes};
    e.estabelecimentos << Matriz();
    e.receitaMes = ReceitaCentavos{Reais(mes)};
    e.contas << Comercio();
    // Revenue is a credit balance, hence the minus sign. M1 has to be the code that Matriz()
    // carries, or the balance belongs to no listed establishment.
    e.receitas[10][QStringLiteral("M1")] = SaldoDevedorCentavos{-Reais(mes)};
    // The key is in upper case while the account says Anexo1; the table is found only if the
    // lookup ignores that difference.
    e.tabelas.insert(QStringLiteral("ANEXO1"), Tabela());
    return e;
}

qint64 DevidoUnico(const EntradaCalculo& e)
{
    const ResultadoCalculo r = CalculaValoresDevidos(e);
    EXPECT_TRUE(r.ok()) << r.mensagem.toStdString();
    // No expected amount is negative, so -1 makes the caller's comparison fail too, and linhas[0]
    // is not read when there is no row.
    if (!r.ok() || r.linhas.size() != 1)
        return -1;
    return r.linhas[0].somaDevidos;
}

} // namespace

TEST(CalculaValoresDevidos, CasosDoSublimite)
{
    struct Caso {
        const char* nome;
        double antes, mes;
        qint64 devido;
    };
    // The twelve months before December are antes plus 100.000,00, which is the second bracket in
    // these cases. In the last one the outer slices, 50.000/700.000, are rounded to 0,071 and the
    // middle one takes the rest, 0,858: 1.491,00 + 12.012,00 + 1.192,80. Exact fractions would
    // give 14.700,00. The two-slice cases do use exact fractions.
    for (const Caso& c : {
             // R = S: within the sublimit, 3 % of the month.
             Caso{"R igual a S", 1650000, 150000, Reais(4500)},
             // Exceeded before the month: ICMS back at 1,2 x, 3,2 %.
             Caso{"excedido antes do mês", 1850000, 150000, Reais(4800)},
             // The Part's example: f = 2/3 above S at 3,2 %, 1/3 below at 3 %.
             Caso{"ultrapassado no mês, f = 2/3", 1750000, 150000, Reais(4700)},
             // Three slices: 0,071 at 3 %, 0,858 at 2 %, 0,071 at 2,4 %.
             Caso{"ultrapassado acima de 2.400.000", 1750000, 700000, Reais(14695.80)},
         })
        EXPECT_EQ(DevidoUnico(Dezembro(c.antes, c.mes)), c.devido) << c.nome;

    // R exactly 2.400.000 in a crossing month takes the two slices: 12/13 above S at 2 % (no
    // share back at 1,2 x S or more), 1/13 below at 3 %.
    EXPECT_EQ(DevidoUnico(Dezembro(1750000, 650000)), Reais(13500));
}

TEST(CalculaValoresDevidos, LimiteAnualEInicioNoAno)
{
    // A full year: 2.880.000,00 stops the run, 2.879.999,99 goes on.
    EntradaCalculo e = Dezembro(2000000, 880000);
    ResultadoCalculo r = CalculaValoresDevidos(e);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("limite anual"))) << r.mensagem.toStdString();
    EXPECT_TRUE(r.linhas.isEmpty());
    e.receitaMes = ReceitaCentavos{Reais(879999.99)};
    e.receitas[10][QStringLiteral("M1")] = SaldoDevedorCentavos{-Reais(879999.99)};
    EXPECT_TRUE(CalculaValoresDevidos(e).ok());

    // Started in March, computing July: three history months needed, ten months of activity
    // make the annual limit 2.400.000,00.
    EntradaCalculo julho = Dezembro(0, 100000);
    julho.mes = 7;
    julho.inicioAtividade = QDate(2024, 3, 10);
    // With only March and April given, the history is incomplete and the run stops before any
    // limit is looked at.
    julho.historico = {MesHistorico{3, 2024, Reais(100000)}, MesHistorico{4, 2024, Reais(100000)}};
    r = CalculaValoresDevidos(julho);
    EXPECT_TRUE(r.listasMantidas);
    EXPECT_TRUE(r.mensagem.startsWith(
        QStringLiteral("Você deve preencher o faturamento antes de continuar o cálculo!")));
    // The year now adds up to exactly 2.400.000,00: 300.000,00 from March to May, 2.000.000,00 in
    // June and 100.000,00 in July. Reaching the limit is enough to stop; one cent less in June
    // passes.
    julho.historico << MesHistorico{5, 2024, Reais(100000)}
                    << MesHistorico{6, 2024, Reais(2000000)};
    r = CalculaValoresDevidos(julho);
    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("2.400.000,00"))) << r.mensagem.toStdString();
    julho.historico.last().valor = Reais(1999999.99);
    EXPECT_TRUE(CalculaValoresDevidos(julho).ok());
}

TEST(CalculaValoresDevidos, HistoricoIncompletoMantemListas)
{
    EntradaCalculo e = Dezembro(1000000, 100000);
    // Drops December 2023, which leaves eleven of the twelve months needed.
    e.historico.removeFirst();
    const ResultadoCalculo r = CalculaValoresDevidos(e);
    EXPECT_TRUE(r.listasMantidas);
    EXPECT_EQ(r.mensagem, QStringLiteral("Você deve preencher o faturamento dos 12 meses "
                                         "anteriores antes de continuar o cálculo!\rAcesse o menu "
                                         "Cadastros >> Período de Faturamento!"));
}

TEST(CalculaValoresDevidos, PrimeiroMesSemHistoricoUsaOMesVezesDoze)
{
    EntradaCalculo e = Dezembro(0, 100000);
    e.inicioAtividade = QDate(2024, 12, 1);
    // With no month before it, the revenue of 100.000,00 is multiplied by twelve to find the
    // bracket. Taken as it stands it would fall in the first one and give 2.000,00.
    e.historico.clear();
    // 1.200.000,00 over twelve months is the second bracket: 2 % + 1 %.
    EXPECT_EQ(DevidoUnico(e), Reais(3000));
}

TEST(CalculaValoresDevidos, EstabelecimentosValorFixoESomas)
{
    EntradaCalculo e = Dezembro(1000000, 30000);
    const Estabelecimento filialA{QStringLiteral("F"), QStringLiteral("CE"), Reais(1800000),
                                  QStringLiteral("F2"), QStringLiteral("2")};
    const Estabelecimento filialB{QStringLiteral("F"), QStringLiteral("CE"), Reais(1800000),
                                  QStringLiteral("F3"), QStringLiteral("3")};
    // The order of this list is the order of the columns in receitas and devidos: head office 0,
    // F2 1, F3 2.
    e.estabelecimentos << filialA << filialB;
    e.contas << Comercio(20);
    e.receitas.clear();
    e.receitas[10][QStringLiteral("M1")] = SaldoDevedorCentavos{-Reais(10000)};
    e.receitas[20][QStringLiteral("F2")] = SaldoDevedorCentavos{-Reais(5000)};
    e.receitas[20][QStringLiteral("F3")] = SaldoDevedorCentavos{-Reais(15000)};
    // The fixed amount is added once for each account and establishment with revenue: 3 % of
    // 5.000,00 is 150,00, plus 150,00 makes 300,00. A cell without revenue stays without a value
    // and gets no fixed amount.
    e.valorFixo = Reais(150);
    const ResultadoCalculo r = CalculaValoresDevidos(e);
    ASSERT_TRUE(r.ok()) << r.mensagem.toStdString();
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(r.linhas[0].codigo, 10);
    EXPECT_EQ(r.linhas[0].devidos[0], Reais(450));
    EXPECT_FALSE(r.linhas[0].devidos[1].has_value());
    EXPECT_EQ(r.linhas[1].codigo, 20);
    EXPECT_FALSE(r.linhas[1].receitas[0].has_value());
    EXPECT_EQ(r.linhas[1].receitas[1], Reais(5000));
    EXPECT_EQ(r.linhas[1].devidos[1], Reais(300));
    EXPECT_EQ(r.linhas[1].devidos[2], Reais(600));
    EXPECT_EQ(r.linhas[1].somaReceitas, Reais(20000));
    EXPECT_EQ(r.linhas[1].somaDevidos, Reais(900));
}

TEST(CalculaValoresDevidos, RecusasComMensagemEListasVazias)
{
    struct Caso {
        const char* nome;
        std::function<void(EntradaCalculo&)> ajuste;
        QString trecho;
    };
    // The base input is a month that crosses the sublimit. These refusals empty the lists, unlike
    // the missing history, which sets listasMantidas.
    const QList<Caso> casos{
        {"sem lançamentos", [](EntradaCalculo& e) { e.contas.clear(); },
         QStringLiteral("Não há lançamentos referentes ao período informado!")},
        {"sem estabelecimentos", [](EntradaCalculo& e) { e.estabelecimentos.clear(); },
         QStringLiteral("matriz nem filial cadastrada")},
        {"receita de outro tipo",
         [](EntradaCalculo& e) {
             e.outrosEstabelecimentos << QStringLiteral("C9");
             e.receitas[10][QStringLiteral("C9")] = SaldoDevedorCentavos{-100};
         },
         QStringLiteral("estabelecimento C9")},
        {"estado sem sublimite", [](EntradaCalculo& e) { e.estabelecimentos[0].limite.reset(); },
         QStringLiteral("não tem sublimite")},
        {"receita do mês zero num caso que divide por ela",
         [](EntradaCalculo& e) {
             e.receitaMes = {};
             // January's extra 100.000,00 lifts the year to 1.850.000,00, above the sublimit
             // although the month brought nothing. Without it the year would stay at 1.750.000,00
             // and below.
             e.historico[1].valor += Reais(100000);
         },
         QStringLiteral("receita da empresa no mês é zero")},
        {"alíquotas do anexo V ausentes",
         [](EntradaCalculo& e) { e.contas[0].anexo = QStringLiteral("Anexo5"); },
         QStringLiteral("As alíquotas do Anexo5 não estão cadastradas; o cálculo da conta VENDAS "
                        "10 não pode ser feito.")},
    };
    for (const Caso& c : casos) {
        EntradaCalculo e = Dezembro(1750000, 150000);
        c.ajuste(e);
        const ResultadoCalculo r = CalculaValoresDevidos(e);
        EXPECT_TRUE(r.mensagem.contains(c.trecho)) << c.nome << ": " << r.mensagem.toStdString();
        EXPECT_FALSE(r.listasMantidas) << c.nome;
        EXPECT_TRUE(r.linhas.isEmpty()) << c.nome;
    }
}

TEST(CalculaValoresDevidos, ValorFixoSomadoAntesDoArredondamento)
{
    // 15 % of 7.616,70 is 1.142,505; with a fixed 143,37 the amount is 1.285,875, rounded once
    // to 1.285,88 (rounding the 15 % first would give 1.285,87).
    EntradaCalculo e = Dezembro(0, 7616.70);
    // One bracket from zero to the annual limit keeps the rate at 15 % whatever the history adds
    // up to.
    e.tabelas[QStringLiteral("ANEXO1")] = {
        FaixaAnexo{0, LimiteAnualCentavos, 15.0, 0, 0, 0, 0, 0, 0, 0}};
    e.contas[0].icms = false;
    e.valorFixo = Reais(143.37);
    EXPECT_EQ(DevidoUnico(e), Reais(1285.88));
}
