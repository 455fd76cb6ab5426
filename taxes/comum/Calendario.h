#pragma once

// Month lengths of the tax computations and slips, shared with the statements (defined with
// their balances): DiasDoMesSemBissexto(mes), February always 28, month 0 counting as December
// and months above 12 or below 0 giving 0; DiasDoMes(mes, ano), February 29 in every year
// divisible by 4 (no century rule).
#include "statements/nucleo/Saldos.h"
