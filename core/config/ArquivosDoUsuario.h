#pragma once

#include <QByteArray>
#include <QString>

// Files and folders the programs write in the data folder are for their user only (0600, 0700).

// Writes the file whole (a new file replaces the old one only once complete), readable and
// writable by its user only. False when it cannot be written.
bool GravaArquivoDoUsuario(const QString& arquivo, const QByteArray& conteudo);

// Creates the folder and the folders above it that are missing; those it creates are for their
// user only. False when it cannot be created.
bool CriaPastaDoUsuario(const QString& pasta);
