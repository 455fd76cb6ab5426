#pragma once

#include "FormasSped.h"

// The shorthands the SPED register tables are written in, the field names as Latin-1 literals.
namespace CamposTabelaSped {

using F = FormaSped;

// A field of that form, as CampoSped.
Campo C(const char* nome, F forma, int tamanho = 0, int casas = 2);
// A code of tamanho characters at the most (no limit at 0); a longer one fails the file.
Campo Codigo(const char* nome, int tamanho = 0);
// Digits only, tamanho at the most.
Campo Digitos(const char* nome, int tamanho, bool obrigatorio = false);
// A date that a short line (a cancelled document) leaves empty.
Campo DataOpcional(const char* nome);

} // namespace CamposTabelaSped
