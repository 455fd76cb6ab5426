#pragma once

#include <QSqlDatabase>

// Brings the schema of an open database up to date: the numbered migration files under
// esquema/ are applied in order, each once, in its own transaction, and recorded in the table
// versoesesquema. A migration "NNNN_name.sql" runs on both engines; "NNNN_name.sqlite.sql" and
// "NNNN_name.postgres.sql" only on one (and are recorded on both). A migration may load
// reference data with lines "-- carga: <table> <dados/file.csv>" (the CSV header names the
// columns) and keep an identity ahead of loaded codes with "-- sequencia: <table> <column>".
// Two programs opening a new database at once are serialised by a lock.
void AtualizaEsquema(QSqlDatabase db);

// Keeps the engine's counter of an identity column ahead of explicit codes written into it
// (PostgreSQL; SQLite does it by itself).
void AjustaSequencia(QSqlDatabase db, const QString& tabela, const QString& coluna);

// Inside a transaction: takes the lock under which the migrations run, until the transaction
// ends (SQLite's transaction holds the write lock already).
void TravaMigracoes(QSqlDatabase db);
