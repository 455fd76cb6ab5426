#pragma once

// Registers the partners register and the partners' income window (Brevant and Orlumo).
void RegistraJanelasSocios();
