#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Runs one statement of the suite's SQL on either engine: the text is adjusted to the engine,
// each "?" takes the next value (text as text, whole numbers, doubles, dates), and a refusal of
// the database throws ErroBanco with the database's description.
QSqlQuery ExecutaSQL(QSqlDatabase db, const QString& sql, const QVariantList& valores = {});

// Runs one INSERT, UPDATE or DELETE (no RETURNING) the same way and answers the number of rows
// it changed. Its prepared statement is kept for the connection, so a batch of the same
// statement is prepared once.
int ExecutaComando(QSqlDatabase db, const QString& sql, const QVariantList& valores = {});

// Drops the prepared statements kept for a connection; called before the connection closes.
void EsqueceComandosPreparados(const QString& nomeConexao);

// The first column of the first row, or a null value when there is no row. Its prepared
// statement is kept for the connection, as ExecutaComando's.
QVariant ValorSQL(QSqlDatabase db, const QString& sql, const QVariantList& valores = {});

// A value as the engine stores it: dates as ISO text on SQLite, date and time always as
// "yyyy-MM-dd HH:mm:ss".
QVariant ValorParaMotor(const QVariant& valor, bool sqlite);
