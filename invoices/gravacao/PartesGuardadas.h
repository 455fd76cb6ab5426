#pragma once

#include "entries/nucleo/Gravacao.h"
#include "invoices/modelo/NotaFiscal.h"

#include <QList>
#include <QSqlDatabase>
#include <optional>

// The accounting value of a note's tax rows, split by the save as every book splits it
// (PartesDaNota), from the values the save writes: the note's rows as written, each with its part
// of the value in cents and its paired item's line (LinhasGuardadas), and the value split, its
// entry's value when the entry is stored (the save writes a note's entry before the note) and
// otherwise its own total. A note the books cannot split alike (cancelled, without items or tax
// rows, a row without its item, a goods total of 0, a part outside an amount's range) keeps none:
// the books split it from its items.

// The parts of one note split of `valor` (the entry's value in reais, or none for the note's own
// total).
void GuardaPartesDaNota(NotaFiscal& nota, std::optional<double> valor);

// The parts of every note of `notas`, inside the save's transaction after the entries are
// written: a note's entry written by this save (its Gravacao, or null) gives the value it wrote;
// the other notes' stored entries' values are read once per company.
void GuardaPartesDasNotas(QSqlDatabase db,
                          const QList<std::pair<NotaFiscal*, const Gravacao*>>& notas);
