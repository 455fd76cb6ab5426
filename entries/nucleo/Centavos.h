#pragma once

#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"

#include <QtGlobal>

// Amounts are compared and summed in whole cents, so a sum of instalments or balances never
// misses its total by a binary fraction.
inline qint64 EmCentavos(double valor)
{
    return CentavosDoValor(valor);
}
