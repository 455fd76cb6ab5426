#pragma once

// Registers the windows of the statements and the year-end closing with the window registry.
void RegistraJanelasDemonstracoes();
