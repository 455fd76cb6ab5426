#pragma once

// Registers the declaration windows by name, and defines the contributions' file reading of
// the revenue without contribution that the PIS/COFINS computation takes.
void RegistraJanelasDeclaracoes();
