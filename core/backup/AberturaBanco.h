#pragma once

#include <QString>

// Opens the database of the mode (AbreBancoDados) at a program's or the launcher's start. A
// missing or empty file of a data folder that has held the user's work (ErroBancoAusente) is
// told, naming the file, with the newest daily copy offered: "Sim" restores it
// (RestauraCopiaBanco); otherwise a new, empty database is made only on a second, explicit "Sim".
// Returns false when the user chose neither, or the restore failed (told); any other refusal
// throws ErroBanco as AbreBancoDados does. titulo is the boxes' title.
bool AbreBancoDadosPerguntando(const QString& titulo);
