#pragma once

#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"

#include <QtGlobal>

// Amounts and percentages are compared in whole cents, never as doubles: 33,33 + 33,33 + 33,34
// is exactly 100,00.
inline qint64 Centavos(double valor)
{
    return CentavosDoValor(valor);
}
