#pragma once

#include "Programa.h"

#include <QString>

// The programs of the suite stand side by side in the program folder and start one another
// there by name ("Quillon", "Tervano").

// The executable's full path.
QString ExecutavelSuite(const QString& nome);

bool ExisteProgramaSuite(const QString& nome);

// Starts the program on its own, with no arguments; false when it could not be started.
bool IniciaProgramaSuite(const QString& nome);

// The lock file that a running program holds, one per program and PC (single instance).
QString ArquivoTravaPrograma(Programa programa);

// Whether the program runs on this PC: another process holds its lock file.
bool ProgramaEmExecucao(Programa programa);

// The lock file that a running program holds in the data folder it works on, and whether the
// program runs on this data folder (and so has its local database open).
QString ArquivoProgramaAberto(Programa programa);
bool ProgramaAbertoNestaPasta(Programa programa);
