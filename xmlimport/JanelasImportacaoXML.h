#pragma once

// Registers the NF-e import windows and the complement dialog's account pickers.
void RegistraJanelasImportacaoXML();

// Once after an upgrade that corrected stored rows: names the notes it changed and offers the
// list for printing; the rows are then marked as shown, whatever the answer.
void AvisaBasesCorrigidas();
