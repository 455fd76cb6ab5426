#pragma once

#include "core/numeros/Decimal15.h"

// The roundings of the tax computations, on the 15-digit decimal of the value (Decimal15.h): an
// exact half goes to the even digit.

// The value rounded to that many decimals.
double ArredondaPar(double valor, int casas);

// The cut of a tax rate to two decimals: the digits after the second decimal, read as one
// whole number, above 5 take 0,005 off first; then the value is rounded to two decimals. In
// effect a rate is truncated to two decimals, except that a lone 5 after them rounds.
double CortaDuasCasas(double taxa);
