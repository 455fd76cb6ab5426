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

// Rows carried whole that point to rows the recovery could not read: notes whose entry is gone,
// instalments of lost entries, items of lost notes...
struct LigacaoIncompleta {
    QString descricao; // in the user's words: "notas fiscais cujo lançamento não pôde ser lido"
    qint64 linhas = 0;
};

struct ResultadoRecuperacao {
    QString guardado; // where the damaged file was kept
    QList<TabelaRecuperada> tabelas;
    QList<LigacaoIncompleta> incompletas;
};

// Recovers the database file of this data folder (LOCAL mode), whose connection is closed or
// could not be opened. Refused (ErroBackup, nothing changed) while another program of the folder
// is open, on the server's database, when the file's start is not a database's, and when no row
// of the user's data (entries, notes, companies, people...) could be read: the damaged file stays
// where it is and the last good copy is the way. On success ConexaoBanco is open on the new
// database, and the rows left pointing to rows that could not be read are counted.
ResultadoRecuperacao RecuperaBancoDanificado(const ProgressoBackup& progresso = {});

// The user's account of a recovery, in the user's words (never a table's SQL name): a short
// summary (where the damaged file was kept, how much could not be read or was left incomplete)
// and the details, one line for each table not read whole and each incomplete link.
QString TextoRecuperacao(const ResultadoRecuperacao& r);
QString DetalhesRecuperacao(const ResultadoRecuperacao& r);
