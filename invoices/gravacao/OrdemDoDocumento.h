#pragma once

#include "core/banco/Recordset.h"

#include <QList>
#include <QStringList>

// The positions of a read's rows of a document's items or tax rows in the document's order, one
// and the same on every engine: by line (a line stored NULL as 0), which every note this program
// saves numbers, then by the columns `depois` names, then by every other column read in the
// order of their names: NULL before a value, numbers by value, texts by their characters' codes
// whatever the engine's collation. Rows equal in every column keep the order read, which they
// show alike. The read must hold the column Linha; its current row is left where it was.
QList<int> OrdemDoDocumento(Recordset& rs, const QStringList& depois = {});

// The columns after the line of a note's items (product, quantity, price) and of its tax rows
// (product, tax, base indicator, base).
const QStringList& ColunasDosItens();
const QStringList& ColunasDosTributos();
