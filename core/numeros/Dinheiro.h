#pragma once

#include "core/numeros/Decimal15.h"
#include "core/numeros/NumeroDigitado.h"

#include <QStringView>
#include <QVector>
#include <QtGlobal>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

// Money in whole cents, formed in one place. Each way a number becomes cents states its
// rounding here:
// - a text a user types or pastes: LeValorDigitado (NumeroDigitado.h), exact, nothing rounded;
// - a text of a file's layout ("333.335"): CentavosDoTexto, decimals past the cent rounded half
//   away from zero;
// - a double: CentavosDoDecimal (and CentavosDoValor, which also never wraps), its decimal of 15
//   significant digits rounded half away from zero;
// - a product and a share: CentavosDoProduto, CentavosDaParte, formed exactly and rounded half
//   away from zero; a split: CentavosRepartidos, its parts adding to the total;
// - finer units of a computation (ten-thousandths of a cent): CentavosDasUnidades, to the even
//   cent.

// Amounts held as doubles turned into whole cents by one rule: a double is read as its decimal
// of 15 significant digits (0,145 is 0,145, not the binary value just below it), the amount is
// formed exactly from those decimals and rounded once, an exact half cent away from zero
// (10,125 gives 10,13; -10,125 gives -10,13). The database computes the same (banco/CentavosSQL.h).

// The value in whole cents.
qint64 CentavosDoDecimal(double valor);

// The same, never wrapped: a value beyond the largest amount (or not finite) reads as one cent
// past it, with its sign, so that the check of its field's range refuses it
// ("999999999999999999" is no -92.233.720.368.547.760,00).
qint64 CentavosDoValor(double valor);

// An amount as the layouts write it in whole cents, read digit by digit from its text and never
// through a binary floating number: an optional sign, digits and an optional "." with digits
// after it; decimals past the cent round it half away from zero ("333.335" is 33334). Anything
// else ("NaN", "1e5", "12,5", "", more than DigitosInteirosMaximos integer digits) is no amount.
constexpr int DigitosInteirosMaximos = 15; // the layouts' widest integer part (13), and room
std::optional<qint64> CentavosDoTexto(QStringView texto);
// The same of ASCII text (a file's bytes read in place).
std::optional<qint64> CentavosDoTexto(QLatin1StringView texto);

// A number held in units of 1/porCentavo cent in whole cents, an exact half to the even cent.
qint64 CentavosDasUnidades(qint64 unidades, qint64 porCentavo);

// The product of two values (a quantity and a price of three or four decimals) in whole cents,
// formed exactly and rounded once: 2,5 x 0,41 is 1,025 and gives 1,03.
qint64 CentavosDoProduto(double a, double b);

// The sum of such products, each formed exactly (to ten decimals, more than any quantity or
// price holds) and the sum rounded once.
qint64 CentavosDaSomaDeProdutos(const QVector<std::pair<double, double>>& produtos);

// The product of two values formed exactly, in units of 10^-10 (the unit of the sums above).
__int128 ProdutoExato(double a, double b);

// Both at once, the product formed once: ProdutoExato and CentavosDoProduto of the same values.
struct ProdutoFormado {
    __int128 exato = 0;
    qint64 centavos = 0;
};
ProdutoFormado ProdutoExatoECentavos(double a, double b);

// The share of `valor` that `parte` holds of `total` (both as ProdutoExato gives them, or their
// sums) in whole cents: valor × parte ÷ total formed exactly and rounded once, an exact half
// away from zero; 0 when the total is 0.
qint64 CentavosDaParte(double valor, __int128 parte, __int128 total);

// `total` cents split over `partes` (as ProdutoExato gives them) in proportion, the parts adding
// to the total exactly: each part's exact share rounded down, the cents left over one each to
// the parts of the largest remainders (ties to the earlier part). Then a part below its own
// minimum (`minimos`, at the same places; a missing one is 0) takes cents from the parts above
// theirs, the largest surplus first, as far as their surplus goes. All zero when the parts add
// to zero.
std::vector<qint64> CentavosRepartidos(qint64 total, const std::vector<__int128>& partes,
                                       const std::vector<qint64>& minimos);

// `total` cents split over `n` rows alike by the same rule: 10,00 over 3 is 3,34 3,33 3,33.
std::vector<qint64> CentavosEmPartesIguais(qint64 total, size_t n);

namespace DinheiroInterno {

// The hundredths of a value that is the nearest double to a decimal of two places or fewer,
// found by one product; none for any other value. Below 10^15 hundredths two such decimals are
// never one double, and the product of such a value lies within far less than half a unit of
// its hundredths, so whatever the rounding of a half, only they pass the check.
inline std::optional<qint64> CentesimosExatos(double valor)
{
    const double x = valor * 100;
    if (!(std::fabs(x) < 1e15))
        return std::nullopt;
    // Rounded to a whole number in place: below 2^51 adding and taking away 1,5 x 2^52 leaves
    // the nearest whole number.
    constexpr double Arredonda = 0x1.8p52;
    const double centesimos = (x + Arredonda) - Arredonda;
    if (centesimos / 100 == valor)
        return qint64(centesimos);
    return std::nullopt;
}

// CentavosDoDecimal of a value CentesimosExatos does not take.
qint64 CentavosDeOutroDecimal(double valor);

} // namespace DinheiroInterno

inline qint64 CentavosDoDecimal(double valor)
{
    // Most amounts have two decimals or fewer: their cents are the hundredths found by one
    // product, the ones of the decimal of fifteen digits.
    if (const std::optional<qint64> centavos = DinheiroInterno::CentesimosExatos(valor))
        return *centavos;
    return DinheiroInterno::CentavosDeOutroDecimal(valor);
}

inline qint64 CentavosDoValor(double valor)
{
    if (!(std::fabs(valor * 100.0) <= double(MaiorValorCentavos)))
        return valor < 0 ? -(MaiorValorCentavos + 1) : MaiorValorCentavos + 1;
    return CentavosDoDecimal(valor);
}
