#pragma once

#include "PaginasDemonstracoes.h"
#include "books/diario/nucleo/PlanoDiario.h"

class CanvasRelatorio;

// Chart page k (from 0) of the journal: the company, "PLANO DE CONTAS" and the folio; the CNPJ on
// the first page; 55 rows indented by level, the root in capitals.
void DesenhaPaginaPlano(CanvasRelatorio& c, const QString& empresa, const QString& cnpj,
                        const QVector<NoPlanoDiario>& nos, int indice, FolioPagina folio);
