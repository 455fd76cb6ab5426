#pragma once

// Registers the NF-e import windows and the complement dialog's account pickers.
void RegistraJanelasImportacaoXML();
