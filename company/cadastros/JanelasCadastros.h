#pragma once

// Registers the windows of the person, product and unit registers.
void RegistraJanelasCadastros();
