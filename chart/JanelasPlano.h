#pragma once

// Registers the chart's windows (chart window, account pickers, import, standard histories,
// referential links, unused accounts, example viewer) in the window registry.
void RegistraJanelasPlano();
