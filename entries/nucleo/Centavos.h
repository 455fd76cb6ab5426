#pragma once

#include <QtGlobal>
#include <cmath>

// Amounts are compared and summed in whole cents, so a sum of instalments or balances never
// misses its total by a binary fraction.
inline qint64 EmCentavos(double valor)
{
    return qint64(std::llround(valor * 100.0));
}
