#pragma once

#include "Apuracao.h"
#include "CreditosAno.h"
#include "Periodo.h"
#include "Rendimentos.h"

#include <array>

// The book sums of the CSLL of a period, in cents.
struct SomasCSLL {
    qint64 receita12 = 0; // 3.1.1.1, .4, .5, .6, .7
    qint64 receita32 = 0; // 3.1.1.2, .3, .8, .9
    RendimentosPeriodo rendimentos;
};

SomasCSLL SomasCSLLDe(const CreditosAno& creditos, const PeriodoApuracao& periodo);

// The fifteen typed amounts A to P (no K), in cents.
using ValoresCSLL = std::array<qint64, 15>;

// The 35 rows of the computation; row 32 is the contribution payable.
TabelaApuracao CalculaCSLL(const SomasCSLL& somas, const ValoresCSLL& valores);

inline constexpr int LinhaCSLLAPagar = 32;
// Rows 1 and 2: the gross revenue at 12 % and 32 %; row 20: the contribution at 9 %.
inline constexpr int LinhaCSLLReceitas = 1;
inline constexpr int LinhaCSLLApurada = 20;
