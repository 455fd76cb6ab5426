#pragma once

#include "dashboard/modelo/TabelaBlocos.h"

#include <QString>

class frmDashboard;

// The tile's action. A tile that shares its action with the main window triggers that window's
// own menu item or button, so both run one command; the others open their windows through the
// registry.
void ExecutaAcaoBloco(const Bloco& bloco, frmDashboard& painel);

// The payroll program: the setting ProgramaFolha of [SERVICOS] in quillon.ini (a name without a
// folder is taken beside the running program); empty when it is not set or not there.
QString ProgramaFolha();
