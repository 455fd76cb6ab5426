#pragma once

#include "Conexao.h"
#include "MotorNativo.h"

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

// InsereLinhas in two steps, so the rows' check and conversion may run apart from the
// connection's thread (on any thread, without the connection): PreparaLinhas checks the rows
// against the range table (throwing ErroBanco as InsereLinhas does) and converts them for the
// engine; InserePreparadas writes the parts' rows, one part after another, as one InsereLinhas
// of all of them.
LinhasMotor PreparaLinhas(Motor motor, const QString& tabela, const QStringList& colunas,
                          const QList<QVariantList>& linhas);
// The same rows checked and added to rows already prepared (m.sqlite set for their engine), so
// that a caller building many converts them a few at a time and keeps no more of them.
void AcrescentaLinhas(LinhasMotor& m, const QString& tabela, const QStringList& colunas,
                      const QList<QVariantList>& linhas);
void InserePreparadas(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
                      const QList<const LinhasMotor*>& partes);

// The same, reading back the column `coluna` of each new row (its code), in the rows' order; on
// PostgreSQL, rows of a column the table numbers (not among `colunas`) take their codes from its
// sequence in one read and go in by one COPY, and others (or a single row) through multi-row
// INSERTs with libpq's parameters and RETURNING.
QList<qint64> InsereLinhasDevolvendo(QSqlDatabase db, const QString& tabela,
                                     const QStringList& colunas, const QList<QVariantList>& linhas,
                                     const QString& coluna);

// One write (an UPDATE or DELETE of the suite's SQL, "?" for each value) through the same kept
// statements, for a batch that runs the same statement again and again. Values, refusals and a
// lost connection as above.
void ExecutaComandoGuardado(QSqlDatabase db, const QString& sql, const QVariantList& valores);
