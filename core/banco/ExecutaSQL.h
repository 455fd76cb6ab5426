#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>

// Runs one statement of the suite's SQL on either engine: the text is adjusted to the engine,
// each "?" takes the next value (text as text, whole numbers, doubles, dates), and a refusal of
// the database throws ErroBanco with the database's description.
QSqlQuery ExecutaSQL(QSqlDatabase db, const QString& sql, const QVariantList& valores = {});

// Runs a statement whose rows the caller takes all at once: `linhas` gets the query just run and
// reads every row forward before it returns, with no other statement of the connection between.
// On PostgreSQL the rows then come as the server sends them, so its sending overlaps the
// caller's keeping of the first ones. A refusal, also one after some rows (a value the engine
// cannot compute), throws ErroBanco; a connection lost during a read runs it again whole, as for
// any read (`linhas` then starts over). A statement that writes runs as ExecutaSQL runs it.
void LeituraInteira(QSqlDatabase db, const QString& sql, const QVariantList& valores,
                    const std::function<void(QSqlQuery&)>& linhas);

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
