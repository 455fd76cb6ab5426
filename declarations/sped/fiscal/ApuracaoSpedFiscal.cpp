/*
 * Turns the period's document totals and the typed adjustments into the assessment lines of block
 * E, ICMS first and then, for an industry, IPI. The line functions keep no state, but the totals
 * must be complete beforehand, since the C100 lines add to them document by document. Both taxes
 * set the period's balance against the previous credit, which leaves either an amount to pay or a
 * credit to carry.
 */
#include "BlocosSpedFiscal.h"

using namespace Qt::StringLiterals;

namespace {

// The ICMS balance before the previous credit, from the documents' totals and the typed
// adjustments.
qint64 SaldoIcms(const TotaisDocumentosSped& t, const ApuracaoIcmsDigitada& d)
{
    return (d.outrosDebitos + t.debitoIcms + d.estornoCreditos) -
           (d.estornoDebitos + d.outrosCreditos + t.creditoIcms);
}

} // namespace

QVariant Reais(qint64 centavos)
{
    return double(centavos) / 100.0;
}

// Holds the same number as Reais, but as a ValorComCasas: the two differ in the variant's type,
// not in the amount.
QVariant ReaisComCasas(qint64 centavos)
{
    return QVariant::fromValue(ValorComCasas{double(centavos) / 100.0});
}

LinhaSped LinhaE110(const TotaisDocumentosSped& t, const ApuracaoIcmsDigitada& d)
{
    const qint64 s = SaldoIcms(t, d);
    const qint64 p = d.saldoCredorAnterior;
    const qint64 ded = d.deducoes;
    // An amount to pay, or a credit to carry to the next period.
    const bool aPagar = s > 0 && p < s;
    // With a balance of 10000 cents, a previous credit of 3000 and deductions of 1000, the line
    // shows 70.00 assessed, 60.00 to pay and nothing to carry.
    const QVariant apurado = aPagar ? Reais(s - p) : ReaisComCasas(0);
    const QVariant recolher = aPagar ? Reais(s - p - ded) : ReaisComCasas(0);
    const QVariant transportar = aPagar               ? ReaisComCasas(0)
                                 : (s == 0 && p == 0) ? ReaisComCasas(ded)
                                                      : Reais(ded + p - s);
    return {u"E110"_s,
            {Reais(t.debitoIcms), 0.0, Reais(d.outrosDebitos), Reais(d.estornoCreditos),
             Reais(t.creditoIcms), 0.0, Reais(d.outrosCreditos), Reais(d.estornoDebitos), Reais(p),
             apurado, Reais(ded), recolher, transportar, 0.0}};
}

std::optional<LinhaSped> LinhaE116(const PedidoSpedFiscal& p, const TotaisDocumentosSped& t)
{
    const qint64 s = SaldoIcms(t, p.icms);
    // The previous credit takes no part in this test, so a balance that it covers still gives a
    // line, with a zero amount.
    if (s - p.icms.deducoes <= 0)
        return std::nullopt;
    const qint64 anterior = p.icms.saldoCredorAnterior;
    return LinhaSped{u"E116"_s,
                     {u"000"_s, anterior < s ? Reais(s - anterior) : ReaisComCasas(0),
                      p.vencimento.isValid() ? QVariant(p.vencimento) : QVariant(), p.codigoReceita,
                      QString(), QString(), QString(), QString(), p.fim.toString(u"MMyyyy"_s)}};
}

LinhaSped LinhaE520(const TotaisDocumentosSped& t, const ApuracaoIpiDigitada& d)
{
    const qint64 deb = t.debitoIpi(), cred = t.creditoIpi();
    const qint64 s = (d.outrosDebitos + deb) - (d.outrosCreditos + cred);
    const qint64 p = d.saldoCredorAnterior;
    // Debits of 8000 cents against credits of 10000 make s -2000; with a previous credit of 500
    // the line carries 25.00 and owes nothing.
    const bool aPagar = s > 0 && p < s;
    return {u"E520"_s,
            {Reais(p), Reais(deb), Reais(cred), Reais(d.outrosDebitos), Reais(d.outrosCreditos),
             aPagar ? ReaisComCasas(0) : Reais(p - s), aPagar ? Reais(s - p) : ReaisComCasas(0)}};
}

QList<LinhaSped> BlocoESpedFiscal(const PedidoSpedFiscal& p, const TotaisDocumentosSped& t,
                                  bool industria)
{
    QList<LinhaSped> linhas{{u"E100"_s, {p.inicio, p.fim}}, LinhaE110(t, p.icms)};
    if (const std::optional<LinhaSped> e116 = LinhaE116(p, t))
        linhas << *e116;
    if (industria) {
        linhas << LinhaSped{u"E500"_s, {u"0"_s, p.inicio, p.fim}};
        // SomaIpiSped keeps these groups sorted by CFOP and CST, which gives the E510 lines their
        // order.
        for (const GrupoIpiSped& g : t.ipi)
            linhas << LinhaSped{
                u"E510"_s,
                {g.cfop, g.cst.right(2), Reais(g.contabil), Reais(g.base), Reais(g.ipi)}};
        linhas << LinhaE520(t, p.ipi);
    }
    return linhas;
}
