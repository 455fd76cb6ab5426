/*
 * Works out each page's kind and row range from the three counts alone.
 */
#include "PlanoPaginas.h"

#include <algorithm>

PlanoPaginas::Tipo PlanoPaginas::tipo(int pagina) const
{
    if (termos && pagina == 1)
        return Tipo::Abertura;
    if (termos && pagina == total())
        return Tipo::Encerramento;
    return Tipo::Dados;
}

int PlanoPaginas::primeira(int pagina) const
{
    // With terms the data starts on page 2: for 120 rows, page 4 has dado 2 and holds rows 110 to
    // 119.
    const int dado = termos ? pagina - 2 : pagina - 1;
    if (tipo(pagina) != Tipo::Dados || dado < 0)
        return linhas;
    // Returning linhas as the start makes an empty range, as fim then gives linhas too.
    return std::min(linhas, dado * porPagina);
}

int PlanoPaginas::fim(int pagina) const
{
    const int inicio = primeira(pagina);
    return inicio >= linhas ? linhas : std::min(linhas, inicio + porPagina);
}
