#pragma once

#include <QVector>
#include <QtGlobal>
#include <utility>
#include <vector>

// Amounts held as doubles turned into whole cents by one rule: a double is read as its decimal
// of 15 significant digits (0,145 is 0,145, not the binary value just below it), the amount is
// formed exactly from those decimals and rounded once, an exact half cent away from zero
// (10,125 gives 10,13; -10,125 gives -10,13). The database computes the same (banco/CentavosSQL.h).

// The value in whole cents.
qint64 CentavosDoDecimal(double valor);

// The product of two values (a quantity and a price of three or four decimals) in whole cents,
// formed exactly and rounded once: 2,5 x 0,41 is 1,025 and gives 1,03.
qint64 CentavosDoProduto(double a, double b);

// The sum of such products, each formed exactly (to ten decimals, more than any quantity or
// price holds) and the sum rounded once.
qint64 CentavosDaSomaDeProdutos(const QVector<std::pair<double, double>>& produtos);

// The product of two values formed exactly, in units of 10^-10 (the unit of the sums above).
__int128 ProdutoExato(double a, double b);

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
