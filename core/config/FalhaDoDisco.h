#pragma once

#include <QFileDevice>
#include <QString>

// A failure the system, the database engine or one of its tools tells in its own words, told in
// the user's: a full disk in Portuguese whichever of them says it ("database or disk is full",
// "No space left on device"), a file that cannot be opened, read or written with why.

// Whether a text of the system, the engine or a tool says the disk is full.
bool DizDiscoCheio(const QString& texto);

// What the user reads of a full disk.
QString TextoDiscoCheio();

// The engine's or a tool's own text as the user reads it: a full disk in Portuguese, any other
// text as it is.
QString TextoDoMotor(const QString& texto);

// Why the file could not be opened, read or written, in Portuguese, to follow a colon
// ("Não foi possível gravar x: o disco está cheio (...)").
QString MotivoArquivo(const QFileDevice& arquivo);
