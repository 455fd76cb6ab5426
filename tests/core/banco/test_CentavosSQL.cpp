/*
 * Rounding an amount to whole cents must give the same answer in C++ and in the SQL expression, on
 * every engine the run covers. One table of amounts and expected cents feeds both tests, so
 * neither side can drift alone. The database test stores the table, reads each row back in cents
 * and then compares the engine's own total with the sum of the expected ones.
 */
#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "tests/apoio/BancoTeste.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class CentavosNoBanco : public ::testing::TestWithParam<Motor> {};

// Amounts whose cents hang on a half: as decimals they round away from zero, whatever the
// binary double lies just below or above (0,145 is 0,14499999999999999 as a double).
const struct {
    double valor;
    // Signed like the amount: 10.125 gives 1013 and -10.125 gives -1013, while 0.004999 stays
    // under the half and gives 0.
    qint64 centavos;
} Casos[] = {
    {10.125, 1013},
    {-10.125, -1013},
    {0.145, 15},
    {1.005, 101},
    {2.675, 268},
    {1.025, 103},
    {0.005, 1},
    {-0.005, -1},
    {0.004999, 0},
    {1012.345, 101235},
    {12345678.905, 1234567891},
    {999999999999.99, 99999999999999},
    {7, 700},
    {0, 0},
    {19.99, 1999},
    {0.1 + 0.2, 30},
};

} // namespace

TEST(CentavosDoDecimal, MeioCentavoLongeDoZero)
{
    for (const auto& c : Casos)
        EXPECT_EQ(CentavosDoDecimal(c.valor), c.centavos) << c.valor;
}

TEST_P(CentavosNoBanco, SomasIguaisNosDoisMotores)
{
    BancoTeste banco(GetParam());
    const QSqlDatabase db = banco.db();
    ExecutaSQL(db, "CREATE TABLE teste_valores (n INTEGER, valor DOUBLE PRECISION)");
    // Numbers the rows from 1 in table order; with ORDER BY n, the reading loop can pair each row
    // with its case.
    int n = 0;
    for (const auto& c : Casos)
        ExecutaSQL(db, "INSERT INTO teste_valores (n, valor) VALUES (?, ?)", {++n, c.valor});
    ExecutaSQL(db, "INSERT INTO teste_valores (n, valor) VALUES (?, NULL)", {++n});

    QSqlQuery q =
        ExecutaSQL(db, "SELECT n, " + CentavosSQL() + " FROM teste_valores ORDER BY n", {});
    qint64 soma = 0;
    for (const auto& c : Casos) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(1).toLongLong(), c.centavos) << c.valor;
        soma += c.centavos;
    }
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toLongLong(), 0) << "an empty amount counts 0";
    EXPECT_EQ(ValorSQL(db, "SELECT SUM(" + CentavosSQL() + ") FROM teste_valores").toLongLong(),
              soma);
}

INSTANTIATE_TEST_SUITE_P(Motores, CentavosNoBanco, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });
