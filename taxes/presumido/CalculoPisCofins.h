#pragma once

#include "Apuracao.h"
#include "CreditosAno.h"
#include "SemContribuicao.h"

// The sums of the month's PIS and COFINS, in cents: from the books, the revenue of the activity
// (group 3.1) and the other revenues (group 3.3 less 3.3.1.1.8); from the month's notes, the
// revenue of their items without PIS and without COFINS (CST 04 to 09), which each base leaves
// out.
struct SomasPisCofins {
    qint64 atividade = 0;
    qint64 demais = 0;
    qint64 semPis = 0, semCofins = 0;
};

// The book sums with the month's revenue without contribution; month 0 (none chosen) covers no
// month.
SomasPisCofins SomasPisCofinsDe(const CreditosAno& creditos, int mes,
                                const ReceitaSemContribuicao& semContribuicao = {});

// The amounts withheld at source, in cents, taken off the two taxes.
struct RetencoesPisCofins {
    qint64 pis = 0;
    qint64 cofins = 0;
};

// The nine rows of the window: the revenue, its sum, the revenue without each contribution
// (rows 4 and 5), then row 6 the PIS payable and row 8 the COFINS payable, each on the sum less
// its revenue without contribution.
TabelaApuracao CalculaPisCofins(const SomasPisCofins& somas,
                                const RetencoesPisCofins& retencoes = {});

inline constexpr int LinhaPisAPagar = 6;
inline constexpr int LinhaCofinsAPagar = 8;
