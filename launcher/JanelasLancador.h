#pragma once

// Registers the launcher's windows by name (the CNAE search serves every program). In the launcher
// "frmConfigRede" is the network wizard and "frmConfigRede2" the programs' network-mode dialog; the
// developer test window "frmTelaTestes" is the launcher's in the launcher and in Orlumo.
void RegistraJanelasLancador();
