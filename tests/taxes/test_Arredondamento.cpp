/*
 * Pins the month lengths and the decimal rounding used by the taxes, with ties and out-of-range
 * months in the tables.
 */
#include "taxes/comum/Arredondamento.h"
#include "taxes/comum/Calendario.h"

#include <gtest/gtest.h>

TEST(Calendario, DiasDoMesComESemBissexto)
{
    struct Caso {
        int mes, ano, dias, semBissexto;
    };
    // February 1900 is held to 29 days, where QDate::daysInMonth gives 28, so the two are not
    // interchangeable.
    for (const Caso& c : {Caso{2, 2024, 29, 28}, Caso{2, 2000, 29, 28}, Caso{2, 1900, 29, 28},
                          Caso{2, 2023, 28, 28}, Caso{4, 2023, 30, 30}, Caso{12, 2023, 31, 31},
                          Caso{0, 2023, 31, 31}, Caso{13, 2023, 0, 0}, Caso{-1, 2023, 0, 0}}) {
        EXPECT_EQ(DiasDoMes(c.mes, c.ano), c.dias) << c.mes << "/" << c.ano;
        EXPECT_EQ(DiasDoMesSemBissexto(c.mes), c.semBissexto) << c.mes;
    }
}

TEST(Arredondamento, MetadeVaiAoParSobreQuinzeDigitos)
{
    struct Caso {
        double valor;
        int casas;
        qint64 inteiro;
    };
    // Ties are judged on the value's fifteen-digit decimal form, not its binary one: 1.005 is a
    // tie and goes to the even 100, 1.0051 is past it and gives 101.
    for (const Caso& c :
         {Caso{0.125, 2, 12}, Caso{0.135, 2, 14}, Caso{2.5, 0, 2}, Caso{3.5, 0, 4},
          Caso{1.005, 2, 100}, Caso{1.0051, 2, 101}, Caso{-2.675, 2, -268}, Caso{0.1 + 0.2, 1, 3},
          Caso{0.6666666, 3, 667}, Caso{123456.785, 2, 12345678}, Caso{0, 2, 0}})
        EXPECT_EQ(InteiroArredondado(c.valor, c.casas), c.inteiro) << c.valor << " " << c.casas;
    EXPECT_EQ(Decimal15(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(Decimal15(1200000), QStringLiteral("1200000"));
    EXPECT_EQ(Decimal15(0.00012), QStringLiteral("0.00012"));
}

TEST(Arredondamento, CorteDaTaxaEmDuasCasas)
{
    struct Caso {
        double taxa, cortada;
    };
    // Neither plain rounding nor a plain cut: 4.566 drops to 4.56, but the tie 4.575 goes to the
    // even 4.58.
    for (const Caso& c : {Caso{4.5678, 4.56}, Caso{4.565, 4.56}, Caso{4.575, 4.58},
                          Caso{4.566, 4.56}, Caso{4.561, 4.56}, Caso{4.5649, 4.56}, Caso{4.5, 4.5},
                          Caso{0.1 + 0.2, 0.3}, Caso{13.932, 13.93}})
        EXPECT_DOUBLE_EQ(CortaDuasCasas(c.taxa), c.cortada) << c.taxa;
}
