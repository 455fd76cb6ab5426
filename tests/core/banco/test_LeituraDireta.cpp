#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraDireta.h"
#include "tests/apoio/BancoTeste.h"

#include <gtest/gtest.h>

namespace {

class LeituraDireta : public ::testing::TestWithParam<Motor> {};

// Values whose text the engine prints in more than one form (a timestamp, decimals of a NUMERIC
// column, a wide integer, a negative, an exponent) read as numbers and dates the same way on
// both engines: a date by its first ten characters, an integer of a decimal by its whole part.
TEST_P(LeituraDireta, NumerosEDatasEmTodasAsFormas)
{
    BancoTeste banco(GetParam());
    QSqlDatabase db = banco.db();
    ExecutaSQL(db, "CREATE TABLE teste_leitura (Codigo INTEGER PRIMARY KEY, Momento TIMESTAMP, "
                   "Decimal NUMERIC(15,3), Grande BIGINT, Valor DOUBLE PRECISION)");
    struct Caso {
        QVariant momento, decimal, grande, valor;
        QDate data;
        qint64 inteiroDecimal, inteiroGrande, inteiroValor;
        double realDecimal, realValor;
    };
    const QList<Caso> casos = {
        {"2024-02-29 13:45:00", 100.125, qint64(12345678901), -2.75, QDate(2024, 2, 29), 100,
         12345678901, -2, 100.125, -2.75},
        {"1999-12-31 23:59:59", -0.5, qint64(-7), 1e20, QDate(1999, 12, 31), 0, -7, 0, -0.5, 1e20},
        {QVariant(), 3, qint64(0), 1.005, QDate(), 3, 0, 1, 3, 1.005},
    };
    for (int i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        ExecutaSQL(db, "INSERT INTO teste_leitura VALUES (?, ?, ?, ?, ?)",
                   {i, c.momento, c.decimal, c.grande, c.valor});
    }
    int lidas = 0;
    PercorreLeitura(db, "SELECT Momento, Decimal, Grande, Valor FROM teste_leitura ORDER BY Codigo",
                    {}, [&](const LinhaLida& l) {
                        const Caso& c = casos[lidas++];
                        SCOPED_TRACE(lidas);
                        EXPECT_EQ(l.nula(0), c.momento.isNull());
                        EXPECT_EQ(l.data(0), c.data);
                        EXPECT_EQ(l.inteiro(1), c.inteiroDecimal);
                        EXPECT_EQ(l.real(1), c.realDecimal);
                        EXPECT_EQ(l.inteiro(2), c.inteiroGrande);
                        EXPECT_EQ(l.real(2), double(c.inteiroGrande));
                        EXPECT_EQ(l.real(3), c.realValor);
                        if (c.realValor < 1e18) {
                            EXPECT_EQ(l.inteiro(3), c.inteiroValor);
                        }
                    });
    EXPECT_EQ(lidas, casos.size());
}

INSTANTIATE_TEST_SUITE_P(Motores, LeituraDireta, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
