#pragma once

#include "core/relatorio/LinhaLivro.h"
#include "core/relatorio/PlanoPaginas.h"

#include <QString>

class CanvasRelatorio;

// A journal page: the frame with the company, the period, the folio and the column heads, then
// its rows (55 to a portrait page, 36 to a landscape one) and the page's own total. The portrait
// page serves the periodic and the numbered journal; which part of an account cell is printed
// and where is the layout's.
enum class FormatoDiario { Retrato, Paisagem, Numerado };

struct CabecalhoDiario {
    QString empresa;
    QString periodo;
    int pagina = 0;
    int total = 0;
};

// Rows to a journal page.
int LinhasPorPaginaDiario(FormatoDiario formato);

// Draws the frame and heads of a journal page.
void DesenhaMolduraDiario(CanvasRelatorio& c, FormatoDiario formato, const CabecalhoDiario& cab);

// Draws rows [primeira, fim) of the journal and their total.
void DesenhaLinhasDiario(CanvasRelatorio& c, FormatoDiario formato, const LinhasLivro& linhas,
                         int primeira, int fim);
