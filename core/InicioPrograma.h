#pragma once

#include "Programa.h"

// Start-up shared by the four executables: the application object, the settings, the database
// (created with its schema and reference data on first start) and the main window.
int ExecutaPrograma(int argc, char* argv[], Programa programa);

// Reads the settings and opens the program's database as ConexaoBanco. When it cannot be
// opened, shows a message naming what failed, titled with the program's name, and returns false.
bool AbreBancoPrograma(Programa programa);
