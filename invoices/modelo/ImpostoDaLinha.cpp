/*
 * Each reader takes a stated tax first and falls back on ImpostoNaAliquota.
 */
#include "ImpostoDaLinha.h"

#include "core/numeros/Dinheiro.h"

#include <cmath>

qint64 ImpostoNaAliquota(double aliquota, double base)
{
    return CentavosDoProduto(base, aliquota / 100.0);
}

qint64 ImpostoDoTributo(bool nulo, double valorTrib, double aliquota, double baseTributada)
{
    // The decimal of the stored value, so a stored 1,005 rounds as the 1,005 it is.
    return nulo ? ImpostoNaAliquota(aliquota, baseTributada) : CentavosDoDecimal(valorTrib);
}

qint64 ImpostoDoTributo(const QVariant& valorTrib, double aliquota, double baseTributada)
{
    return ImpostoDoTributo(valorTrib.isNull(), valorTrib.toDouble(), aliquota, baseTributada);
}

double ImpostoDoTributoEmReais(double valorTrib, double aliquota, double baseTributada)
{
    if (!std::isnan(valorTrib))
        return valorTrib;
    // An infinite rate or base has no amount in cents, so it too gives NaN.
    if (!std::isfinite(aliquota) || !std::isfinite(baseTributada))
        return std::nan("");
    return double(ImpostoNaAliquota(aliquota, baseTributada)) / 100.0;
}
