#include "ApuracaoContribuicoes.h"

#include <QStringList>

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

bool CstSemContribuicao(const QString& cst)
{
    static const QStringList csts{u"04"_s, u"05"_s, u"06"_s, u"07"_s, u"08"_s, u"09"_s};
    return csts.contains(cst);
}

ParteContribuicao SomaContribuicao::parte(const QString& cst, qint64 item, qint64 baseTributada)
{
    if (cst != u"01"_s) {
        const ParteContribuicao p{cst, item, 0, 0};
        soma(p);
        return p;
    }
    const ParteContribuicao p{cst, item, baseTributada, ValorNaAliquota(baseTributada, aliquota)};
    soma(p);
    return p;
}

void SomaContribuicao::soma(const ParteContribuicao& p)
{
    if (p.cst == u"01"_s) {
        base += p.base;
        valor += p.valor;
        ++linhas;
    } else if (CstSemContribuicao(p.cst)) {
        semContribuicao[p.cst] += p.item;
    }
}
