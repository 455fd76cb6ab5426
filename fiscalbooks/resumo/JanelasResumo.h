#pragma once

// Registers the summary dialogs' first step and the two summary windows.
void RegistraJanelasResumo();
