#include "AliquotasContribuicoes.h"

qint64 ValorNaAliquota(qint64 baseCentavos, qint64 aliquota)
{
    // base (cents) x rate / 100 %, the rate in ten-thousandths: one division.
    const qint64 produto = baseCentavos * aliquota;
    constexpr qint64 divisor = 100 * 10000;
    return produto >= 0 ? (produto + divisor / 2) / divisor : -((-produto + divisor / 2) / divisor);
}
