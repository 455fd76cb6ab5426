#pragma once

// Registers the windows of company registration (the new-company wizard, the company record
// editors, the accountant) in the window registry.
void RegistraJanelasEmpresa();
