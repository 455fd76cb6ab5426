#pragma once

// Registers the inventory windows under their names.
void RegistraJanelasInventario();
