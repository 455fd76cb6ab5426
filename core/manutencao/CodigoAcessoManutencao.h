#pragma once

#include <QString>

// The maintenance access code of the repair and administration tools. Only its salted hash is
// kept, in key CodigoAcesso of section [MANUTENCAO] of quillon.ini; letter case counts. The
// installation sets the code through key CodigoManutencao of section [INSTALACAO] of
// instalacao.ini in the data folder: at the next check its hash replaces the stored one and the
// key is cleared, so the code does not stay there in the clear.

// Whether the typed code is the installation's. False when no code is set, and for a value
// stored in the clear.
bool ConfereCodigoAcessoManutencao(const QString& digitado);

// Stores the hash of a new code; false when quillon.ini cannot be written.
bool GravaCodigoAcessoManutencao(const QString& codigo);

// Tervano's special-tools code works the same way: its hash in key CodigoFerramentasEspeciais of
// [SERVICOS] in quillon.ini, set through the key of that name in [INSTALACAO] of instalacao.ini.
// True when the value (the installation's special-tools setting) is that ten-character code.
bool ConfereCodigoFerramentasEspeciais(const QString& valor);
