#pragma once

#include "GravaNota.h"

#include <QSqlDatabase>
#include <optional>

// The further columns of a note (ColunasExtras of its header, items, tax rows and transport)
// checked against their columns' types before either engine sees them (RecusaTipoColuna): a
// text that is no number in a numeric column is refused the same on both engines, naming the
// note, the column and its row; a decimal column's number given as text passes its field's range
// (FaixaDoCampo). A name that is no column of the table is left to the engine.
std::optional<ResultadoNota> RecusaTiposNota(QSqlDatabase db, const NotaFiscal& nota);
