#pragma once

#include <QString>

// Registers the chart's windows (chart window, account pickers, import, standard histories,
// referential links, unused accounts, example viewer) in the window registry.
void RegistraJanelasPlano();

// Registers the account picker of that name, as the chart's table of pickers describes it for the
// running program (nothing opens where the program has no such picker).
void RegistraSeletorPlano(const QString& nome);
