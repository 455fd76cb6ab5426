#pragma once

#include "GravaNota.h"

#include "core/banco/ColunasTabela.h"

#include <QHash>
#include <QSqlDatabase>
#include <optional>

// The kinds of the columns of a note's tables (by name in lower case) in one database, read
// once per database on the connection's thread, for checks that may run on any thread.
struct TiposDasTabelas {
    QString banco; // the database they were read from
    QHash<QString, QHash<QString, TipoCampo>> porTabela;
};
TiposDasTabelas TiposDasTabelasDaNota(QSqlDatabase db);

// The further columns of a note (ColunasExtras of its header, items, tax rows and transport)
// checked against their columns' types before either engine sees them (RecusaTipoColuna): a
// text that is no number in a numeric column is refused the same on both engines, naming the
// note, the column and its row; a decimal column's number given as text passes its field's range
// (FaixaDoCampo). A name that is no column of the table is left to the engine.
// Reads nothing: it may run on any thread.
std::optional<ResultadoNota> RecusaTiposNota(const TiposDasTabelas& tipos, const NotaFiscal& nota);
