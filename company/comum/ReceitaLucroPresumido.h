#pragma once

#include "core/programa/Programa.h"

#include <QDate>
#include <QtGlobal>

// Brevant and Orlumo keep presumed-profit companies.
inline bool ProgramaLucroPresumido(Programa programa)
{
    return programa == Programa::Brevant || programa == Programa::Orlumo;
}

// The presumed-profit revenue limit of the year before: R$ 4.000.000,00 a month of activity.

// Months of activity in the calendar year before today's: 13 - the start month when the company
// started that year, 12 when it started earlier, 0 when it started this year or later.
int MesesAtividadeAnoAnterior(const QDate& inicio, const QDate& hoje = QDate::currentDate());

// Whether the revenue (in cents) exceeds the limit over that many months; never with 0 months.
// Compared in cents: 40.000.000,00 over 10 months passes, 40.000.000,10 does not.
bool ReceitaAcimaDoLimiteLP(qint64 centavos, int meses);
