#pragma once

// Registers the term dialog, the term printers under each name of the variant table and the
// older registers window.
void RegistraJanelasTermosFiscais();
