#include "core/banco/CacheDePaginas.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/MotorNativo.h"
#include "core/banco/Transacao.h"
#include "tests/apoio/BancoTeste.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

int CacheUsado(sqlite3* alca)
{
    int usado = 0, maior = 0;
    sqlite3_db_status(alca, SQLITE_DBSTATUS_CACHE_USED, &usado, &maior, 0);
    return usado;
}

sqlite3_int64 Mapeamento(sqlite3* alca)
{
    sqlite3_int64 tamanho = -1;
    sqlite3_file_control(alca, "main", SQLITE_FCNTL_MMAP_SIZE, &tamanho);
    return tamanho;
}

// After a committed transaction the connection keeps none of its pages in its cache, its file
// stays mapped as it was, and what the transaction wrote reads back whole, also in the next one.
TEST(CacheDePaginasSQLite, CacheVazioDepoisDaTransacaoEArquivoMapeadoComoEra)
{
    BancoTeste banco(Motor::SQLite);
    QSqlDatabase db = banco.db();
    sqlite3* alca = AlcaSqlite(db);
    ASSERT_NE(alca, nullptr);
    const sqlite3_int64 mapeado = Mapeamento(alca);
    ExecutaSQL(db, QStringLiteral("CREATE TABLE paginas_teste (n INTEGER, texto TEXT)"));
    const auto grava = [&](int de) {
        Transacao t(db);
        for (int i = de; i < de + 2000; ++i)
            ExecutaSQL(db, QStringLiteral("INSERT INTO paginas_teste VALUES (?, ?)"),
                       {i, QString(1000, QLatin1Char('a' + i % 26))});
        t.confirma();
    };
    grava(0);
    EXPECT_GT(CacheUsado(alca), 2 * 1024 * 1024);
    LiberaCacheDePaginas(db);
    EXPECT_LT(CacheUsado(alca), 256 * 1024);
    EXPECT_EQ(Mapeamento(alca), mapeado);
    grava(2000);
    LiberaCacheDePaginas(db);
    EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) || '/' || SUM(n) || '/' || "
                                          "SUM(LENGTH(texto)) FROM paginas_teste"))
                  .toString(),
              QStringLiteral("4000/7998000/4000000"));
}

} // namespace
