/*
 * Checks federal tax due dates and late-payment charges against tables of expected dates and
 * centavos. PrazoDoTributo is tested on whole tax periods and DiaDoVencimento on single months,
 * while CalculaEncargos takes its monthly rates from a callback, so each test fixes the rates it
 * needs.
 */
#include "taxes/comum/Arredondamento.h"
#include "taxes/presumido/Encargos.h"
#include "taxes/presumido/Vencimentos.h"

#include <gtest/gtest.h>

TEST(Vencimentos, DosQuatroTributos)
{
    struct Caso {
        TributoDARF tributo;
        int periodo, ano;
        QDate periodoApuracao, vencimento;
    };
    // For IRPJ and CSLL periodo is a quarter, for PIS and COFINS a month. A due day on a weekend
    // moves back to Friday: 25 August 2024 is a Sunday, so the 23rd is expected.
    const Caso casos[] = {
        {TributoDARF::IRPJ, 1, 2023, {2023, 3, 31}, {2023, 4, 28}},
        {TributoDARF::IRPJ, 2, 2024, {2024, 6, 30}, {2024, 7, 31}},
        {TributoDARF::CSLL, 4, 2024, {2024, 12, 31}, {2025, 1, 31}},
        {TributoDARF::PIS, 2, 2024, {2024, 2, 29}, {2024, 3, 25}},
        {TributoDARF::PIS, 7, 2024, {2024, 7, 31}, {2024, 8, 23}},
        {TributoDARF::COFINS, 12, 2024, {2024, 12, 31}, {2025, 1, 24}},
        {TributoDARF::PIS, 7, 2023, {2023, 7, 31}, {2023, 8, 25}},
        {TributoDARF::PIS, 5, 2023, {2023, 5, 31}, {2023, 6, 23}},
    };
    for (const Caso& c : casos) {
        const PrazoDARF p = PrazoDoTributo(c.tributo, c.periodo, c.ano);
        EXPECT_EQ(p.periodo, c.periodoApuracao) << c.periodo << "/" << c.ano;
        EXPECT_EQ(p.vencimento, c.vencimento) << c.periodo << "/" << c.ano;
    }
}

TEST(Vencimentos, DiaDoVencimento)
{
    // Month 13 of 2023 must come back as January 2024, as mes and ano are changed in place.
    int mes = 13, ano = 2023;
    EXPECT_EQ(DiaDoVencimento(mes, ano, false, false, 0), 31);
    EXPECT_EQ(mes, 1);
    EXPECT_EQ(ano, 2024);
    const struct {
        int mes, ano;
        bool fixo;
        int dia;
    } casos[] = {{3, 2024, false, 29}, {6, 2024, false, 28}, {2, 2024, false, 28},
                 {5, 2024, true, 24},  {8, 2024, true, 23},  {2, 2025, true, 25}};
    // Copying drops the const of the table, since DiaDoVencimento needs variables it can write to.
    for (auto c : casos)
        EXPECT_EQ(DiaDoVencimento(c.mes, c.ano, false, c.fixo, 2), c.dia) << c.mes << "/" << c.ano;
    mes = 7;
    ano = 2024;
    EXPECT_EQ(DiaDoVencimento(mes, ano, true, true, 2), 15);
}

TEST(Encargos, MultaEJurosSobreMilReais)
{
    const auto taxas = [](int mes, int ano) -> std::optional<double> {
        if (ano == 2024 && mes == 8)
            return 0.87;
        if (ano == 2024 && mes == 9)
            return 0.84;
        return std::nullopt;
    };
    const QDate vencimento(2024, 7, 31);
    // The fine is 0,33 % a day up to 20 %: 15 days give 4,95 %, 71 days stop at the limit.
    // Interest paid in October is 0,87 + 0,84 + 1 = 2,71 %.
    const struct {
        QDate pagamento;
        qint64 multa, juros;
    } casos[] = {{{2024, 7, 31}, 0, 0},
                 {{2024, 7, 20}, 0, 0},
                 {{2024, 8, 1}, 330, 1000},
                 {{2024, 8, 15}, 4950, 1000},
                 {{2024, 10, 10}, 20000, 2710}};
    for (auto c : casos) {
        const Encargos e = CalculaEncargos(100000, vencimento, c.pagamento, taxas);
        EXPECT_TRUE(e.erro.isEmpty());
        EXPECT_EQ(e.multa, c.multa) << c.pagamento.toString().toStdString();
        EXPECT_EQ(e.juros, c.juros) << c.pagamento.toString().toStdString();
    }
    // A payment in November also needs the October rate, which taxas lacks.
    const Encargos semTaxa = CalculaEncargos(100000, vencimento, QDate(2024, 11, 5), taxas);
    EXPECT_EQ(semTaxa.erro,
              QStringLiteral("Não há taxa SELIC cadastrada para 10/2024; o DARF com encargos não "
                             "pode ser emitido."));
}

TEST(Encargos, CorteDosCentavos)
{
    EXPECT_DOUBLE_EQ(CortaDuasCasas(4.074048), 4.07);
    EXPECT_DOUBLE_EQ(CortaDuasCasas(0.125), 0.12);
    EXPECT_DOUBLE_EQ(CortaDuasCasas(0.135), 0.14);
    // A fine of 2,5 % on 4,90: 0,1225 is cut, not rounded.
    const auto nenhuma = [](int, int) -> std::optional<double> { return std::nullopt; };
    // Eight days at 0,33 % make 2,64 %, or 12,936 centavos on 490; 12 is expected, not 13.
    EXPECT_EQ(CalculaEncargos(490, QDate(2024, 1, 10), QDate(2024, 1, 18), nenhuma).multa, 12);
}
