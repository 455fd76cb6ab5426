#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The one reader of numbers a user types, pastes or drops into a box, or that a window sets in
// one: the regional form, "-" in front when negative, thousands in groups of three after points
// or without points, decimals after a comma ("1.234,5", "1234,56", "-0,05", "1000", "1,").
// A point alone is the decimal sign only where the text allows no other reading ("1234.56",
// "5.50"); where it could also separate thousands ("1.234" in a box of four decimals) the text
// is refused, as is every other text ("abc", "1e3", "1,234.56"): a text is never read as 0
// unless it is a zero.

// The largest amount: 9.999.999.999.999,99, the largest total of the NF-e layout (13 integer
// digits), in cents; the columns' double precision keeps its cents.
inline constexpr qint64 MaiorValorCentavos = 999'999'999'999'999;

// The number in units of its last decimal (cents for 2), or nothing when the text is no such
// number. Blanks around the text are ignored; an empty text is no number; "-0" reads as 0, and
// so does a lone "-" (a sign without digits, in every box). A box
// of more decimals (a quantity of 4) takes as many, up to the same 9.999.999.999.999,99...; at
// most 6 decimals.
std::optional<qint64> LeValorDigitado(const QString& texto, int decimais = 2);

// A whole count as typed ("12", "1.500"), or nothing when the text is no whole number or lies
// outside minimo..maximo; a lone "-" is 0, as in an amount box.
std::optional<qint64> LeContagemDigitada(const QString& texto, qint64 minimo, qint64 maximo);

// The text an amount box shows for a number in units of its last decimal: "1.234,56", "-0,05",
// "0,00"; with more decimals, in units of the last one ("1,5000" for 15000 of 4 decimals).
QString TextoValorCentavos(qint64 unidades, int decimais = 2);
