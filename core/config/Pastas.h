#pragma once

#include <QString>

// The data folder holds what the programs write (INI files, the database, temporario/, Backup/):
// $QUILLON_DIR when set, otherwise the platform's data folder + "Quillon". Created on demand,
// for its user only.
QString PastaDados();

// A file or folder inside the data folder ("quillon.ini", "temporario").
QString CaminhoDados(const QString& nome);

// The folder of the running executable, where the four programs stand side by side
// ($QUILLON_PROGRAMAS when set).
QString PastaPrograma();

// Leaves a file of the installation's data (the database, a settings file, a dump or a copy)
// readable and writable by its user only. False when the permissions cannot be set.
bool RestringeAoUsuario(const QString& arquivo);
