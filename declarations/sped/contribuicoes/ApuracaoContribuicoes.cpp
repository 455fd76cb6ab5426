#include "ApuracaoContribuicoes.h"

using namespace Qt::StringLiterals;

qint64 ValorNaAliquota(qint64 baseCentavos, qint64 aliquota)
{
    // base (cents) x rate / 100 %, the rate in ten-thousandths: one division, the half away
    // from zero.
    const qint64 produto = baseCentavos * aliquota;
    constexpr qint64 divisor = 100 * 10000;
    return produto >= 0 ? (produto + divisor / 2) / divisor : -((-produto + divisor / 2) / divisor);
}

double AliquotaPercentual(qint64 aliquota)
{
    return double(aliquota) / 10000.0;
}

ParteContribuicao Parte(const QString& cst, qint64 item, qint64 base, qint64 aliquota)
{
    if (cst != u"01"_s)
        return {cst, item, 0, 0};
    return {cst, item, base, ValorNaAliquota(base, aliquota)};
}

void SomaContribuicao::soma(const ParteContribuicao& p)
{
    if (p.cst == u"01"_s) {
        base += p.base;
        valor += p.valor;
    } else if (p.cst == u"07"_s) {
        receitaIsenta += p.item;
    }
}
