#pragma once

#include <QSqlDatabase>
#include <QtGlobal>
#include <functional>

// The book lines of the notes an older release saved (listed in NotasSemLinhasLivro by the
// migration that added the list), kept on each note once, as the note save keeps them: formed
// from the note's items and tax rows as the books form them, and its value split as they split
// it, so that the books then read the note's rows with the note. A block of notes at a time, each
// block in a transaction of its own that takes its notes off the list: work cut short resumes at
// the next read. A note the kept form cannot give as its rows give it (cancelled, without items
// or tax rows, a row without its item, an amount that is no whole number of cents, a value or a
// part outside an amount's range) leaves the list and stays formed from its items.
// Runs outside a transaction only (inside one it leaves the notes to a later read); a write the
// program's rule refuses (the company not held) leaves them listed. Called by the books' read
// model before each read of a company, and first, with their progress, by the windows that open
// the books; `passo` runs after each block.
void CompletaLinhasGuardadas(QSqlDatabase db, int empresa, const std::function<void()>& passo = {});
// The blocks of the company's notes still listed, the steps CompletaLinhasGuardadas takes.
qsizetype BlocosDeLinhasACompletar(QSqlDatabase db, int empresa);
