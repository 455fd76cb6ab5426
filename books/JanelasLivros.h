#pragma once

// Registers the windows of the books (cash book, ledgers, list prints) with the window registry.
void RegistraJanelasLivros();
