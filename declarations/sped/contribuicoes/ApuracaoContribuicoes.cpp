/*
 * Gives each detail line its part of a contribution and keeps the running sums, parte passing what
 * it returns through soma.
 */
#include "ApuracaoContribuicoes.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// The rate is held in ten-thousandths of a percent: 6500 gives 0.65.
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
        // A CST in neither group, such as "70", changes no sum.
        semContribuicao[p.cst] += p.item;
    }
}
