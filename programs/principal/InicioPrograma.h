#pragma once

#include "core/programa/Programa.h"

class mdiPrincipal;

// Start-up shared by the four executables.
int ExecutaPrograma(int argc, char* argv[], Programa programa);

// Reads the settings and opens the program's database as ConexaoBanco. When it cannot be
// opened, shows a message naming what failed, titled with the program's name, and returns false;
// a missing or empty file of a data folder that has held the user's work is told with the newest
// copy offered (AbreBancoDadosPerguntando), false when the user chose neither it nor a new file.
bool AbreBancoPrograma(Programa programa);

// The start-up of Tervano, Brevant and Orlumo once the program holds its single-instance lock:
// settings, database, the main window shown maximised, the operator's login, the settings
// again, the notice of notes an upgrade corrected, the update window and company selection. Returns
// the main window, or nullptr when the program ends: the database could not be opened, or no
// operator logged in (the main window has then closed and started the launcher).
mdiPrincipal* Main(Programa programa);

// The login of start-up: the operator remembered in quillon.ini when he may still connect
// automatically, otherwise the login dialog. True when an operator is connected.
bool ConectaOperadorInicial(mdiPrincipal& principal);
