#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// Brings the schema of an open database up to date: the numbered migration files under
// esquema/ are applied in order, each once, and recorded in the table versoesesquema. Every
// pending migration runs in one transaction: a first start is one commit, and a migration that
// fails leaves the database as it was, none of the pending ones applied or recorded. A migration
// "NNNN_name.sql" runs on both engines; "NNNN_name.sqlite.sql" and "NNNN_name.postgres.sql" only on
// one (and are recorded on both). A migration may load reference data with lines "-- carga: <table>
// <dados/file.csv>" (the CSV header names the columns) and keep an identity ahead of loaded codes
// with "-- sequencia: <table> <column>". Two programs opening a new database at once are serialised
// by a lock.
void AtualizaEsquema(QSqlDatabase db);

// Inserts the rows of a CSV file (a resource such as ":/dados/cfop.csv", or a file) whose header
// names the table's columns; an empty field is NULL. Throws ErroBanco naming the file and line
// of a row with the wrong number of fields, or the rows the database refused.
void CarregaCSV(QSqlDatabase db, const QString& tabela, const QString& arquivo);

// The reference rows that ship with the database: each table and its CSV file, in the order the
// migrations load them.
struct CargaReferencia {
    QString tabela;
    QString arquivo;
};
QVector<CargaReferencia> CargasReferencia();

// Keeps the engine's counter of an identity column ahead of explicit codes written into it
// (PostgreSQL; SQLite does it by itself).
void AjustaSequencia(QSqlDatabase db, const QString& tabela, const QString& coluna);

// Inside a transaction: takes the lock under which the migrations run, until the transaction
// ends (SQLite's transaction holds the write lock already).
void TravaMigracoes(QSqlDatabase db);
