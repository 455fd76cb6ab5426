#pragma once

// Registers the declaration windows by name.
void RegistraJanelasDeclaracoes();
