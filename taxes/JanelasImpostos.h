#pragma once

// Registers the windows of the tax computations with the window registry.
void RegistraJanelasImpostos();
