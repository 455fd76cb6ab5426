/*
 * Checks that SQLite's planner statistics follow the data across connections. One connection stays
 * open throughout and reads sqlite_stat1, while a second fills a table, queries it and closes. The
 * order matters: the final check holds only after that close.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "tests/apoio/BancoTeste.h"

#include <QDate>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

QString Estatistica(QSqlDatabase db, const QString& indice)
{
    // An index with no row in sqlite_stat1 comes back as an empty string, which the test uses as
    // "not analysed".
    return ValorSQL(db, QStringLiteral("SELECT stat FROM sqlite_stat1 WHERE idx = ?"), {indice})
        .toString();
}

// A new file is analysed at its first open; a session that reads a table grown since then keeps
// that table's statistics when it closes, so the next session plans with them.
TEST(EstatisticasSQLite, BancoNovoAnalisadoESessaoGuardaAsDoQueCresceu)
{
    BancoTeste banco(Motor::SQLite);
    const int municipios =
        ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM municipios")).toInt();
    // The stat text begins with the index's row count; the trailing space stops 30 from matching
    // 300.
    EXPECT_TRUE(Estatistica(banco.db(), QStringLiteral("municipios_estado"))
                    .startsWith(QString::number(municipios) + u' '));
    EXPECT_TRUE(Estatistica(banco.db(), QStringLiteral("lancamentos_empresa_debito")).isEmpty());
    {
        QSqlDatabase sessao = banco.outraConexao(QStringLiteral("sessao"));
        Transacao t(sessao);
        QSqlQuery q(sessao);
        q.prepare(QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                                 "codccredito, valor, SS) VALUES (30, ?, ?, 5, 1, TRUE)"));
        for (int i = 0; i < 3000; ++i) {
            q.addBindValue(QDate(2024, 1, 1).addDays(i % 360));
            // 50 accounts over 3000 rows give 60 rows each, 90000 to 90049.
            q.addBindValue(90000 + i % 50);
            ASSERT_TRUE(q.exec());
        }
        t.confirma();
        ValorSQL(sessao,
                 QStringLiteral("SELECT COUNT(*) FROM lancamentos WHERE codempresa = 30 "
                                "AND codcdebito = 90001 AND lancamento >= ?"),
                 {QDate(2024, 6, 1)});
    }
    // The block above has already destroyed the query and the handle, which Qt requires before a
    // connection is removed.
    FechaConexao(QStringLiteral("sessao"));
    EXPECT_TRUE(Estatistica(banco.db(), QStringLiteral("lancamentos_empresa_debito"))
                    .startsWith(QStringLiteral("3000 ")));
}

} // namespace
