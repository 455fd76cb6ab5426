#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

// A connection of the bare engine, as any SQLite tool opens the file: none of the program's
// functions or collations registered.
class SQLitePuro {
public:
    explicit SQLitePuro(const QString& arquivo)
    {
        EXPECT_EQ(
            sqlite3_open_v2(arquivo.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        sqlite3_busy_timeout(db_, 5000);
    }
    ~SQLitePuro() { sqlite3_close(db_); }
    SQLitePuro(const SQLitePuro&) = delete;
    SQLitePuro& operator=(const SQLitePuro&) = delete;

    // The first column of every row, or the engine's error.
    QStringList executa(const QString& sql)
    {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &q, nullptr) != SQLITE_OK)
            return {QStringLiteral("erro: ") + QString::fromUtf8(sqlite3_errmsg(db_))};
        QStringList linhas;
        int r = SQLITE_OK;
        while ((r = sqlite3_step(q)) == SQLITE_ROW)
            linhas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        if (r != SQLITE_DONE)
            linhas << QStringLiteral("erro: ") + QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(q);
        return linhas;
    }

private:
    sqlite3* db_ = nullptr;
};
