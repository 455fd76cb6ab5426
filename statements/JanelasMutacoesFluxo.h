#pragma once

// Registers the statement of changes in equity and the cash-flow statement, the same windows in
// the three programs, with the window registry.
void RegistraJanelasMutacoesFluxo();
