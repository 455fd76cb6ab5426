#pragma once

// Registers the selection and print windows of the simplified registers of entries and exits.
void RegistraJanelasRegSimplificado();
