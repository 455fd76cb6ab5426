#pragma once

#include "core/banco/Conexao.h"
#include "core/programa/EstadoPrograma.h"

#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sqlite3.h>

// A database file damaged as a disk fault damages one, for the tests of what the programs say and
// do about it.

enum class Dano { Cabecalho, Corte, CorteDosDados, Paginas };

// Eight pages of the municipalities' table rows (the largest table of a new database), past its
// first ones.
inline QList<qint64> PaginasDosMunicipios(QSqlDatabase db)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'municipios' AND "
                                      "pagetype = 'leaf' ORDER BY pageno LIMIT 8 OFFSET 20")));
    QList<qint64> paginas;
    while (q.next())
        paginas << q.value(0).toLongLong();
    return paginas;
}

// Closes every connection but the test's model, so the log is folded into the file.
inline void FechaConexoesDoArquivo(const QString& arquivo)
{
    ConexaoBanco = QSqlDatabase();
    for (const QString& nome : QSqlDatabase::connectionNames())
        if (nome != QLatin1String("modelo_teste"))
            FechaConexao(nome);
    ASSERT_FALSE(QFile::exists(arquivo + QStringLiteral("-wal")));
}

// Leaves two indexes of one table out of step with its rows, their rows whole, as a write torn
// between an index's pages and its table's does: each index's entry in the schema points to the
// other's tree. The engine's quick check does not see it; its whole check reports rows missing
// from the indexes. Every connection is closed first.
inline void DesalinhaIndices(const QString& arquivo, const char* indice1, const char* indice2)
{
    FechaConexoesDoArquivo(arquivo);
    if (::testing::Test::HasFatalFailure())
        return;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &db, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    const auto raiz = [db](const char* indice) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1, &q,
                           nullptr);
        sqlite3_bind_text(q, 1, indice, -1, SQLITE_STATIC);
        const qint64 pagina = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : 0;
        sqlite3_finalize(q);
        return pagina;
    };
    const qint64 raiz1 = raiz(indice1), raiz2 = raiz(indice2);
    ASSERT_GT(raiz1, 0);
    ASSERT_GT(raiz2, 0);
    const QByteArray troca = QStringLiteral("PRAGMA writable_schema = ON; "
                                            "UPDATE sqlite_master SET rootpage = %1 WHERE name = "
                                            "'%2'; UPDATE sqlite_master SET rootpage = %3 WHERE "
                                            "name = '%4'; PRAGMA writable_schema = OFF;")
                                 .arg(raiz2)
                                 .arg(QLatin1String(indice1))
                                 .arg(raiz1)
                                 .arg(QLatin1String(indice2))
                                 .toUtf8();
    EXPECT_EQ(sqlite3_exec(db, troca.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Closes every connection (the log folded into the file), then damages the file as a disk fault
// does: its header zeroed, its end cut off (half of it, or the last 40 %, past every row of the
// user's), or eight pages of rows overwritten.
inline void Danifica(const QString& arquivo, Dano dano)
{
    const QList<qint64> paginas =
        dano == Dano::Paginas ? PaginasDosMunicipios(ConexaoBanco) : QList<qint64>();
    ASSERT_EQ(paginas.size(), dano == Dano::Paginas ? 8 : 0);
    FechaConexoesDoArquivo(arquivo);
    if (::testing::Test::HasFatalFailure())
        return;
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    switch (dano) {
    case Dano::Cabecalho:
        f.write(QByteArray(100, '\0'));
        break;
    case Dano::Corte:
        f.resize(f.size() / 2);
        break;
    case Dano::CorteDosDados:
        f.resize(f.size() * 6 / 10);
        break;
    case Dano::Paginas:
        for (const qint64 pagina : paginas) {
            f.seek((pagina - 1) * 4096);
            f.write(QByteArray(4096, 'Z'));
        }
        break;
    }
}
