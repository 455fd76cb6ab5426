#pragma once

#include <QString>

// The programs of the suite stand side by side in the program folder and start one another
// there by name ("Quillon", "Tervano").

// The executable's full path.
QString ExecutavelSuite(const QString& nome);

bool ExisteProgramaSuite(const QString& nome);

// Starts the program on its own, with no arguments; false when it could not be started.
bool IniciaProgramaSuite(const QString& nome);
