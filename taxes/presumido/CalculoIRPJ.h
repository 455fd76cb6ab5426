#pragma once

#include "Apuracao.h"
#include "CreditosAno.h"
#include "Periodo.h"
#include "Rendimentos.h"

#include <QDate>
#include <array>

// The book sums of the IRPJ of a period, in cents.
struct SomasIRPJ {
    qint64 receita1_6 = 0; // 3.1.1.4
    qint64 receita8 = 0;   // 3.1.1.1, .2, .6, .7
    qint64 receita16 = 0;  // 3.1.1.5
    qint64 receita32 = 0;  // 3.1.1.3
    qint64 receita8e9 = 0; // 3.1.1.8 and 3.1.1.9: at 16 % or 32 % by the accumulated revenue
    RendimentosPeriodo rendimentos;
    // The year's gross revenue (group 3.1): January to December of a past year, to today's
    // month in the current one.
    qint64 receitaAcumulada = 0;
};

SomasIRPJ SomasIRPJDe(const CreditosAno& creditos, const PeriodoApuracao& periodo,
                      const QDate& hoje);

// The fourteen typed amounts A to O (no K), in cents.
using ValoresIRPJ = std::array<qint64, 14>;

// The gross revenue from which 3.1.1.8 and 3.1.1.9 are presumed at 32 %.
inline constexpr qint64 LimiteReceita32 = 12000000;

// The limit of the additional: 20.000,00 for each month of activity in the period (a month
// alone counts one).
qint64 LimiteAdicional(const QDate& inicioAtividade, const PeriodoApuracao& periodo);

// The 37 rows of the computation; row 34 is the tax payable.
TabelaApuracao CalculaIRPJ(const SomasIRPJ& somas, const ValoresIRPJ& valores,
                           const QDate& inicioAtividade, const PeriodoApuracao& periodo);

inline constexpr int LinhaIRPJAPagar = 34;
// Rows 1 to 4: the gross revenue at 1,6 %, 8 %, 16 % and 32 %; row 24: the tax at 15 %; row 25:
// the additional of 10 % above the limit.
inline constexpr int LinhaIRPJReceitas = 1;
inline constexpr int LinhaIRPJAliquota = 24;
inline constexpr int LinhaIRPJAdicional = 25;

// The IRPJ of a presumed profit: 15 % of it and the additional of 10 % of what exceeds the limit.
struct ImpostoIRPJ {
    Milionesimos aliquota = 0, adicional = 0;
};
ImpostoIRPJ ImpostoSobreOPresumido(Milionesimos base, qint64 limiteCentavos);
