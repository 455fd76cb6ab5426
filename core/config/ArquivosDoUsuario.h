#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QLockFile;

// Files and folders the programs write are for their user only (0600, 0700): those of the data
// folder and the lock files, the programs' own in the temporary folder included.

// Runs cria, which makes a file or a folder, with the process's mask letting no one but its user
// read it: what it makes is its user's from its first instant. True when cria was.
bool CriaComoDoUsuario(const std::function<bool()>& cria);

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
