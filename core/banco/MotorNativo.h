#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <vector>

// The engines' own libraries under the connection's driver, for the layer's bulk paths: the
// handles, and values bound as the drivers bind them (ValorParaMotor first; a null text, byte
// array or date is NULL).
struct sqlite3;
struct sqlite3_stmt;
struct pg_conn;

sqlite3* AlcaSqlite(const QSqlDatabase& db);
pg_conn* AlcaPostgreSQL(const QSqlDatabase& db);

// Binds the values to the statement's "?" by position; false with the engine's message.
bool LigaValoresSqlite(sqlite3* banco, sqlite3_stmt* comando, const QVariantList& valores,
                       QString& erro);

// The values as libpq's text parameters ($1...): null pointers for NULL.
struct ParametrosPostgreSQL {
    explicit ParametrosPostgreSQL(const QVariantList& valores);
    std::vector<QByteArray> textos;
    std::vector<const char*> ponteiros;
    int quantos() const { return int(ponteiros.size()); }
};

// The statement with its "?" outside quotes numbered $1, $2... as libpq takes them.
QByteArray NumeraMarcadores(const QString& sql);
