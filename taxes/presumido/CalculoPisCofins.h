#pragma once

#include "Apuracao.h"
#include "CreditosAno.h"

// The book sums of the month's PIS and COFINS, in cents: revenue of the activity (group 3.1)
// and other revenues (group 3.3 less 3.3.1.1.8).
struct SomasPisCofins {
    qint64 atividade = 0;
    qint64 demais = 0;
};

// Month 0 (none chosen) covers no month.
SomasPisCofins SomasPisCofinsDe(const CreditosAno& creditos, int mes);

// The amounts withheld at source, in cents, taken off the two taxes.
struct RetencoesPisCofins {
    qint64 pis = 0;
    qint64 cofins = 0;
};

// The nine rows of the window; row 6 is the PIS payable, row 8 the COFINS payable.
TabelaApuracao CalculaPisCofins(const SomasPisCofins& somas,
                                const RetencoesPisCofins& retencoes = {});

inline constexpr int LinhaPisAPagar = 6;
inline constexpr int LinhaCofinsAPagar = 8;
