#pragma once

// Registers the windows of the registers of entries and exits and their parameter window.
void RegistraJanelasLivrosFiscais();
