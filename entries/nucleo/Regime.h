#pragma once

#include <QString>

// The books an entry belongs to: "SS" in Tervano, "LP" in Brevant and Orlumo (the chart's
// ordinary flag of the running program). The word names the flag column of lancamentos and
// CLFNotasFiscais and the Regime of saved templates.
QString RegimeLancamentos();

// "SS = TRUE" or "LP = TRUE" (an optional table alias in front); any other word is refused.
QString FiltroRegime(const QString& regime, const QString& alias = {});
