#pragma once

#include <QString>
#include <QtGlobal>

// Roundings of amounts read as decimals: a value is first written in decimal with at most 15
// significant digits (so 0,1 + 0,2 is 0,3, not 0,30000000000000004, and 1,005 is 1,005), and
// that decimal is what is rounded.

// The value with at most 15 significant digits, in plain decimal notation with a point and
// without trailing zeros ("4.5678", "0.3", "-12").
QString Decimal15(double valor);

// Where an exact half goes: to the even digit (the tax computations) or away from zero (the
// declaration files, "#,##0.00").
enum class MeioArredondamento { Par, LongeDoZero };

// The value rounded to that many decimals, as a whole number of those units (casas 2: cents).
qint64 InteiroArredondado(double valor, int casas,
                          MeioArredondamento meio = MeioArredondamento::Par);
