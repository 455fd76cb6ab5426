#pragma once

#include "core/relatorio/PlanoPaginas.h"
#include "statements/modelos/Balancete.h"

#include <QString>

// The HTML copy of the trial balance: one document per page of the print, with the same rows;
// the complete layout adds the columns of the balances at the end of the year before. The totals
// close the last of the paginas pages only.
QString HtmlBalancete(const ProgramaDemonstracoes& programa, const Balancete& balancete,
                      const QString& empresa, const QString& periodo, bool completo,
                      const PlanoPaginas& plano, int paginas);
