#pragma once

#include "ErroBanco.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <functional>

// Brings the schema of an open database up to date: the numbered migration files under
// esquema/ are applied in order, each once, and recorded in the table versoesesquema. Every
// pending migration runs in one transaction: a first start is one commit, and a migration that
// fails leaves the database as it was, none of the pending ones applied or recorded. A migration
// "NNNN_name.sql" runs on both engines; "NNNN_name.sqlite.sql" and "NNNN_name.postgres.sql" only on
// one (and are recorded on both). A migration may load reference data with lines "-- carga: <table>
// <dados/file.csv>" (the CSV header names the columns) and keep an identity ahead of loaded codes
// with "-- sequencia: <table> <column>". Two programs opening a new database at once are serialised
// by a lock. On PostgreSQL the server stops the migrations' statement within seconds of losing its
// program, so a program killed meanwhile holds the lock no longer than that.
// aviso, when given, is told how far the work is before the first step and after each one, on
// the thread of the connection.
struct ProgressoEsquema;
using AvisoEsquema = std::function<void(const ProgressoEsquema&)>;
void AtualizaEsquema(QSqlDatabase db, const AvisoEsquema& aviso = {});

// A database that records a migration past every one this program has (a newer release wrote
// it: a PC of the network not yet updated, a copy from an updated office) is refused by
// AtualizaEsquema and EsquemaPendente before anything is written, naming the version and the
// way forward: the update of this computer's programs.
class ErroEsquemaMaisNovo : public ErroBanco {
public:
    ErroEsquemaMaisNovo(const QString& descricao, int versao)
        : ErroBanco(descricao), versao_(versao)
    {
    }
    int versao() const { return versao_; }

private:
    int versao_;
};

// How far the pending migrations are: their statements and loads done of all of them, the
// migration running, whether a new database is being made (no migration recorded yet), and
// whether the work waits for another program that holds the migrations' lock.
struct ProgressoEsquema {
    bool novo = false;
    bool aguardando = false;
    int feitos = 0;
    int total = 0;
    int versao = 0;
    QString nome; // as the user reads it: "tratamento sem espaço final"
};

// The number of the last migration this program has.
int UltimaVersaoDoEsquema();

// Whether a migration waits to be applied on this database.
bool EsquemaPendente(QSqlDatabase db);

// Only the migrations numbered up to ultimaVersao: the schema an older release left (tests and
// benchmarks of an upgrade).
void AtualizaEsquemaAte(QSqlDatabase db, int ultimaVersao);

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
