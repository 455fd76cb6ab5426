/*
 * Rounds values and cuts tax rates, both through InteiroArredondado.
 */
#include "Arredondamento.h"

#include <cmath>

double ArredondaPar(double valor, int casas)
{
    return double(InteiroArredondado(valor, casas)) / std::pow(10.0, casas);
}

double CortaDuasCasas(double taxa)
{
    const QString texto = Decimal15(taxa);
    const qsizetype ponto = texto.indexOf(u'.');
    // 1.236 leaves 6, drops to 1.231 and gives 1.23; 1.235 leaves 5 and rounds to 1.24.
    if (ponto >= 0 && texto.size() - ponto - 1 > 2 && texto.mid(ponto + 3).toLongLong() > 5)
        taxa -= 0.005;
    return ArredondaPar(taxa, 2);
}
