/*
 * Checks the text that reports print for amounts held in cents and for dates. Amounts are compared
 * with FormataValor, so the two formatters have to agree on zero, small and very large values of
 * either sign.
 */
#include "core/interface/mod_Formatacao.h"
#include "core/relatorio/TextoRelatorio.h"

#include <gtest/gtest.h>

TEST(TextoRelatorio, ValorIgualAoDaMascaraDeValores)
{
    for (const qint64 centavos :
         {0LL, 1LL, -1LL, 5LL, 99LL, 100LL, -100LL, 1000LL, 123456LL, 100000LL, -100000LL,
          99999999LL, -123456789012LL, 999999999999999LL, -999999999999999LL, 10000000000000000LL,
          -123456789012345678LL}) {
        // The sign is taken off first because -1 / 100 is 0 in integers and would lose it; -1
        // becomes -0.01.
        const qint64 absoluto = centavos < 0 ? -centavos : centavos;
        QString texto = QStringLiteral("%1%2.%3")
                            .arg(centavos < 0 ? QStringLiteral("-") : QString())
                            .arg(absoluto / 100)
                            .arg(absoluto % 100, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(TextoValor(centavos), FormataValor(texto)) << centavos;
    }
    EXPECT_EQ(TextoValor(-123456), QStringLiteral("-1.234,56"));
    EXPECT_EQ(TextoValor(5), QStringLiteral("0,05"));
}

TEST(TextoRelatorio, DataDoLivro)
{
    EXPECT_EQ(TextoDataLivro(QDate(2024, 2, 29)), QStringLiteral("29/02/2024"));
    EXPECT_EQ(TextoDataLivro(QDate(1930, 1, 1)), QStringLiteral("01/01/1930"));
    EXPECT_EQ(TextoDataLivro(QDate(9999, 12, 31)), QStringLiteral("31/12/9999"));
    // An invalid date prints as empty text.
    EXPECT_EQ(TextoDataLivro(QDate()), QString());
}
