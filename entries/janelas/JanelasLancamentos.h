#pragma once

// Registers the windows of the journal entries by name.
void RegistraJanelasLancamentos();
