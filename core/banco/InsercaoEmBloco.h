#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

// Inserts many rows of the same columns through the engine's own library on the connection's
// handle: on SQLite one row statement kept for the connection, stepped once per row; on
// PostgreSQL one COPY ... FROM STDIN of all the rows (one round trip, and the server's cheapest
// way in). No value is written into a statement's text and none is looked up by name. Values
// are taken as ExecutaComando takes them; a null text, date or variant is NULL. Inside a
// transaction a refusal fails it as any statement does; throws ErroBanco with the database's
// description.
void InsereLinhas(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
                  const QList<QVariantList>& linhas);

// The same, reading back the column `coluna` of each new row (its code), in the rows' order; on
// PostgreSQL through multi-row INSERTs with libpq's parameters and RETURNING.
QList<qint64> InsereLinhasDevolvendo(QSqlDatabase db, const QString& tabela,
                                     const QStringList& colunas, const QList<QVariantList>& linhas,
                                     const QString& coluna);

// One write (an UPDATE or DELETE of the suite's SQL, "?" for each value) through the same kept
// statements, for a batch that runs the same statement again and again. Values, refusals and a
// lost connection as above.
void ExecutaComandoGuardado(QSqlDatabase db, const QString& sql, const QVariantList& valores);
