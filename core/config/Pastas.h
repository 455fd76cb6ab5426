#pragma once

#include <QString>

// The data folder holds what the programs write (INI files, the database, temporario/, Backup/):
// $QUILLON_DIR when set, otherwise the platform's data folder + "Quillon". Created on demand.
QString PastaDados();

// A file or folder inside the data folder ("quillon.ini", "temporario").
QString CaminhoDados(const QString& nome);

// The folder of the running executable, where the four programs stand side by side
// ($QUILLON_PROGRAMAS when set).
QString PastaPrograma();
