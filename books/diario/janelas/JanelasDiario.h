#pragma once

// Registers the journal screens (periodic and numbered) with the window registry.
void RegistraJanelasDiario();
