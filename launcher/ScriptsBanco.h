#pragma once

#include "core/rede/mod_Genericas.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

namespace launcher {

// The database scripts of the update server ("Script.txt", and the installation's own
// "Script" + client code + ".txt"): entries separated by "|", each a date "dd/mm/yyyy" followed
// by one statement. A statement is taken as data, never run as text: one INSERT, UPDATE or
// DELETE of a table of the schema, with literal values that are bound to the statement built
// here. Structure changes come only from the migrations.

struct EntradaScript {
    QDate data;
    QString comando;
};

// The entries of a script text, in file order (a "|" at the very end is passed over). Throws
// std::runtime_error naming the entry whose first ten characters are not a date.
QList<EntradaScript> LeScript(const QString& texto);

// A statement as it is run: SQL built from the names it read, and the values to bind. A
// statement on a note's items or tax rows first clears the rows the notes it reaches keep for
// their books (`notas`, a term on CLFNotasFiscais' CdDoc, with its values) and lists those
// notes, so the books form them from their items and their next read keeps them again.
struct ComandoScript {
    QString sql;
    QVariantList valores;
    QString notas;
    QVariantList valoresNotas;
};

// Reads one statement against the tables and columns of the database: INSERT INTO t (c, ...)
// VALUES (v, ...); UPDATE t SET c = v, ... [WHERE c op v AND ...]; DELETE FROM t [WHERE ...],
// op being =, <>, <, >, <= or >=. Throws std::runtime_error saying what is not accepted
// (another kind of statement, a table outside the schema or kept by the system, an unknown
// column, a value that does not read).
ComandoScript InterpretaComando(QSqlDatabase db, const QString& comando);

struct ResultadoScript {
    int aplicadas = 0;
    QString falha; // what stopped the run; empty when it ran to the end
};

// Applies the entries dated after every date recorded in Atualizacoes when the run began, date
// by date in the order the dates first appear, each date's entries in file order. The entries
// of one date commit together with its Atualizacoes row in one transaction, under the
// migrations' lock, so another PC sees a date either whole or not at all; the run stops at the
// first entry that does not read or apply, with nothing of its date applied. progresso, when
// given, follows the entries; aposEntrada, when given, is told each entry once it has run,
// inside its date's transaction.
ResultadoScript AplicaScript(QSqlDatabase db, const QString& texto,
                             const ControlesProgresso& progresso = {},
                             const std::function<void(const EntradaScript&)>& aposEntrada = {});

// The whole run of one script: fetched from the update server when it answers (the file and its
// detached signature, nome + ".sig", in base64), kept in the data folder only when the
// signature verifies with the update key of the settings; then the data folder's copy, when its
// signature verifies, is applied. A copy whose signature does not verify is removed and nothing
// runs. Without any copy nothing runs and nothing fails.
ResultadoScript AtualizaScriptBanco(QSqlDatabase db, const QString& nome,
                                    const ControlesProgresso& progresso = {});

// The suite's script and the installation's own.
inline const QString ScriptSuite = QStringLiteral("Script.txt");
QString ScriptCliente();

} // namespace launcher
