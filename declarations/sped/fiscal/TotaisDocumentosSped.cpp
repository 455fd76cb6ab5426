/*
 * Sums the IPI of the groups by the first digit of their CFOP: 5102 counts as debit, 1102 as
 * credit, an empty one as neither.
 */
#include "TotaisDocumentosSped.h"

namespace {

qint64 SomaIpi(const QList<GrupoIpiSped>& grupos, const QString& primeiros)
{
    qint64 soma = 0;
    for (const GrupoIpiSped& g : grupos)
        if (!g.cfop.isEmpty() && primeiros.contains(g.cfop.at(0)))
            soma += g.ipi;
    return soma;
}

} // namespace

qint64 TotaisDocumentosSped::debitoIpi() const
{
    return SomaIpi(ipi, QStringLiteral("567"));
}

qint64 TotaisDocumentosSped::creditoIpi() const
{
    return SomaIpi(ipi, QStringLiteral("123"));
}
