#include "ListaAtalhos.h"

void AplicaMarcas(EstadoLayout& estado)
{
    for (int linha = 1; linha <= NumeroBlocos; ++linha) {
        const int i = IndiceDaLinha(linha);
        EstadoBloco& b = estado.blocos[i];
        b.visivel = b.marcado;
        if (b.marcado)
            continue;
        b.top = 0;
        b.rotuloTop = b.top + Blocos()[i].desvioOculto;
    }
}
