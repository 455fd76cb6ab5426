#pragma once

#include <QByteArray>
#include <QString>

class QLockFile;

// Files and folders the programs write are for their user only (0600, 0700): those of the data
// folder and the lock files, the programs' own in the temporary folder included.

// Writes the file whole (a new file replaces the old one only once complete), readable and
// writable by its user only. False when it cannot be written.
bool GravaArquivoDoUsuario(const QString& arquivo, const QByteArray& conteudo);

// Creates the folder and the folders above it that are missing; those it creates are for their
// user only. False when it cannot be created.
bool CriaPastaDoUsuario(const QString& pasta);

// Takes the lock file for this process, waiting up to esperaMs as QLockFile::tryLock does, and
// leaves it readable and writable by its user only. False when another process holds it (or it
// cannot be made so).
bool TravaArquivoDoUsuario(QLockFile& trava, int esperaMs = 0);
