#pragma once

#include <QString>
#include <QtGlobal>

// The roundings of the tax computations. A value is first written in decimal with at most 15
// significant digits (so 0,1 + 0,2 is 0,3, not 0,30000000000000004), and that decimal is what
// is rounded: an exact half goes to the even digit.

// The value with at most 15 significant digits, in plain decimal notation with a point and
// without trailing zeros ("4.5678", "0.3", "-12").
QString Decimal15(double valor);

// The value rounded to that many decimals, as a whole number of those units (casas 2: cents).
qint64 InteiroArredondado(double valor, int casas);

// The value rounded to that many decimals.
double ArredondaPar(double valor, int casas);

// The cut of a tax rate to two decimals: the digits after the second decimal, read as one
// whole number, above 5 take 0,005 off first; then the value is rounded to two decimals. In
// effect a rate is truncated to two decimals, except that a lone 5 after them rounds.
double CortaDuasCasas(double taxa);
