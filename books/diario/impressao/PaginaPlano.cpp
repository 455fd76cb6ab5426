/*
 * Draws one page of the chart of accounts: the heading first, then the slice of nodes that the
 * page index selects.
 */
#include "PaginaPlano.h"

#include "core/relatorio/CanvasRelatorio.h"
#include "core/relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

void DesenhaPaginaPlano(CanvasRelatorio& c, const QString& empresa, const QString& cnpj,
                        const QVector<NoPlanoDiario>& nos, int indice, FolioPagina folio)
{
    const QString tahoma = u"Tahoma"_s;
    c.negrito(false);
    c.fonte(tahoma, 14);
    ImprimeAteMargem(c, 20, 20, empresa);
    c.fonte(tahoma, 8);
    c.imprimeEm(20, 32, u"PLANO DE CONTAS"_s);
    c.imprimeDireita(192, c.y(), u"PÁGINA: %1/%2"_s.arg(folio.pagina).arg(folio.total));
    if (indice == 0)
        c.imprimeEm(20, 27, u"CNPJ - "_s + cnpj);
    c.fonte(tahoma, 7);
    const int primeira = indice * LinhasPlanoPorPagina;
    // r runs over the whole chart and k over the page, so the root's capitals (r == 0) appear on
    // the first page only and a short last page just stops early.
    for (int r = primeira, k = 0; r < nos.size() && k < LinhasPlanoPorPagina; ++r, ++k) {
        const NoPlanoDiario& no = nos[r];
        ImprimeAteMargem(c, 17 + 10 * no.nivel, 45 + 4 * k, r == 0 ? no.texto.toUpper() : no.texto);
    }
}
