#pragma once

#include "BackupBanco.h"

#include <QList>
#include <QString>

// The recovery of a damaged embedded database: every row the engine can still read is carried
// into a new database of the current schema, which takes the damaged file's place; the damaged
// file is kept beside it, so nothing is lost.

// What the recovery brought back of one table.
struct TabelaRecuperada {
    QString tabela;
    qint64 linhas = 0;   // rows carried into the new database
    bool inteira = true; // read to its end without meeting damage
    // When not whole: the codes (row numbers) between which rows could not be read, or empty when
    // the table could not be read at all (it keeps the new database's rows: reference data).
    qint64 ultimaLida = 0, primeiraDepois = 0;
};

struct ResultadoRecuperacao {
    QString guardado; // where the damaged file was kept
    QList<TabelaRecuperada> tabelas;
};

// Recovers the database file of this data folder (LOCAL mode), whose connection is closed or
// could not be opened. Refused (ErroBackup, nothing changed) while another program of the folder
// is open, on the server's database, and when the file's start is not a database's (nothing can
// be read: the last good copy is the way). On success ConexaoBanco is open on the new database.
ResultadoRecuperacao RecuperaBancoDanificado(const ProgressoBackup& progresso = {});

// The user's account of a recovery: where the damaged file was kept, and each table that was not
// read whole, with what could not be read.
QString TextoRecuperacao(const ResultadoRecuperacao& r);
