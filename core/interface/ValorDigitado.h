#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The one rule of what an amount box takes, typed or pasted: an amount as a person writes it,
// "-" in front when negative, thousands in groups of three after points or without points, and
// at most two decimals after a comma ("1.234,5", "1234,56", "-0,05", "1000", "1,"). Up to
// 9.999.999.999.999,99, the largest total of the NF-e layout (13 integer digits), whose cents
// the columns' double precision keeps (read back rounded to the cent).

inline constexpr qint64 MaiorValorCentavos = 999'999'999'999'999;

// A number in cents, rounded half away from zero, never wrapped: a value beyond the largest
// amount (or not finite) reads as one cent past it, with its sign, so that the check of its
// field's range refuses it ("999999999999999999" typed is no -92.233.720.368.547.760,00).
qint64 CentavosDoValor(double valor);

// The amount in cents, or nothing when the text is not one such amount. "-0,00" reads as 0.
// Blanks around the text are ignored; an empty text is no amount. A box of more decimals (a
// quantity of 4) takes as many and answers in units of its last decimal, up to the same
// 9.999.999.999.999,99...; at most 6 decimals.
std::optional<qint64> LeValorDigitado(const QString& texto, int decimais = 2);

// The text an amount box shows for an amount in cents: "1.234,56", "-0,05", "0,00"; with more
// decimals, in units of the last one ("1,5000" for 15000 of 4 decimals).
QString TextoValorCentavos(qint64 centavos, int decimais = 2);
