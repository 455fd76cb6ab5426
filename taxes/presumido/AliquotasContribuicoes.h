#pragma once

#include <QtGlobal>

// The cumulative PIS and COFINS rates, in ten-thousandths of a percent: 0,65 % and 3 %.
inline constexpr qint64 AliquotaPis = 6500;
inline constexpr qint64 AliquotaCofins = 30000;

// The contribution of a base in cents at a rate, rounded once to the cent, an exact half away
// from zero (10,00 x 0,65 % = 0,065 gives 0,07). The computation window, its DARF and the
// contributions' file all take a contribution from here.
qint64 ValorNaAliquota(qint64 baseCentavos, qint64 aliquota);
