#pragma once

#include "Conexao.h"
#include "Recordset.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// The database access layer every window uses. Conditions are SQL text written by the program;
// every value from a user, a file or a stored row stands in them as "?" and travels in the last
// argument, bound in order. Errors of the database reach the caller as ErroBanco.

// Replaces ConexaoBanco with a newly opened connection chosen by ConfigRede.ini; the company
// locks this program held are taken back on it first (ErroBanco when another PC took one).
void AbreBancoDados();

// "SELECT campos FROM tabela [WHERE condicao] [GROUP BY agrupamento] [ORDER BY ordem]";
// campos may begin with "TOP n" or "DISTINCT TOP n".
void AbreRecordset(QSqlDatabase conn, Recordset& rs, const QString& tabela, const QString& campos,
                   const QString& condicao, const QString& ordem, const QString& agrupamento,
                   const QVariantList& valores = {});

bool ExisteRegistro(QSqlDatabase conn, const QString& tabela, const QString& condicao,
                    const QVariantList& valores = {});

// The whole number a code column holds, blanks around it allowed, NULL for any other value: on
// PostgreSQL the schema's function CODIGONUMERICO, on SQLite an expression of the engine's own
// functions (the key of the indexes of the highest codes, so any SQLite tool can check and
// write those tables).
QString CodigoNumericoSQL(Motor motor, const QString& campo);

// The largest code of the column (texts counted by their number, texts that are no whole number
// left out) among the rows that meet the condition, plus one; 1 when there is none. Without a
// condition, an index on CodigoNumericoSQL(campo) makes it one lookup.
qint64 ProximoCodigo(QSqlDatabase conn, const QString& campo, const QString& tabela,
                     const QString& condicao, const QVariantList& valores = {});

// The same for a whole-number column of the whole table: its largest value, read through the
// column's index instead of a scan converting every row, plus one.
qint64 ProximoCodigoInteiro(QSqlDatabase conn, const QString& campo, const QString& tabela);

// The next free Codigo over the whole table, on a connection of its own (StringConexao).
qint64 ProximoCodigoTabela(const QString& tabela);

// Type words: "string", "long", "double", "date", "boolean". Values are texts in the regional
// form (decimal comma, day/month/year); see ValorPorTipo for each word's rule. Every number the
// writers below store passes its column's range first (FaixaDaColuna), and a "long" or "double"
// text that is no number is refused: ErroBanco naming the column as the user knows it and its
// table ("Valor inválido no campo Valor da Compensação da compensação de ISS: ..."), with
// nothing written.
void InsereRegistro(QSqlDatabase conn, const QString& tabela, const QStringList& campos,
                    const QStringList& valores, const QStringList& tipos);
// The same with values already typed (text, whole number, double, QDate, QDateTime, bool, or a
// null value for NULL), bound as they stand.
void InsereRegistro(QSqlDatabase conn, const QString& tabela, const QStringList& campos,
                    const QVariantList& valores);

void AtualizaRegistro(QSqlDatabase conn, const QString& tabela, const QString& condicao,
                      const QStringList& campos, const QStringList& valores,
                      const QStringList& tipos, const QVariantList& valoresCondicao = {});

void ExcluiRegistros(QSqlDatabase conn, const QString& tabela, const QString& condicao,
                     const QVariantList& valores = {});

// Inside a transaction, keeps other writers out of the table until it ends (PostgreSQL; SQLite's
// transactions hold the write lock already), so a code read with ProximoCodigo stays free.
void BloqueiaTabelaParaCodigo(QSqlDatabase conn, const QString& tabela);
// Inserts one row whose code column takes ProximoCodigo's value, allocated and written in one
// transaction under the table's write lock, so two PCs never obtain the same code. Returns the
// code written. The code column must not be among campos.
qint64 InsereRegistroComCodigo(QSqlDatabase conn, const QString& tabela, const QString& campoCodigo,
                               const QString& condicao, const QVariantList& valoresCondicao,
                               const QStringList& campos, const QStringList& valores,
                               const QStringList& tipos);

// The value a builder writes for one field: "string" as is (never NULL); "long" and "double"
// read in the regional form, 0 for an empty text (throws ErroBanco for a text that is no
// number); "date" NULL for "" and "Null", else the day (throws when not a date); "boolean" false
// for 0, true for another number (throws when not a number).
QVariant ValorPorTipo(const QString& valor, const QString& tipo);

// Why a text for a numeric column ("long" or "double", whole when inteira) cannot be stored
// there, none when it can: a text that is no number, or a number outside the column's range;
// the column and its table named as the user knows them (a window's check of its box). Typed
// values are checked by ExigeLinhasNaFaixa (core/numeros/FaixasCampos.h).
std::optional<QString> RecusaTextoNaColuna(const QString& tabela, const QString& coluna,
                                           const QString& texto, bool inteira);

// A row's values for the table's columns as ValorPorTipo reads them, each number checked
// against its column's range, as the writers above do (for a writer of its own, such as a batch
// of rows).
QVariantList ValoresDaLinha(const QString& tabela, const QStringList& campos,
                            const QStringList& valores, const QStringList& tipos);
