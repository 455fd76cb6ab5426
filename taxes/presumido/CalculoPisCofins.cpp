/*
 * Lays out the month's PIS and COFINS from the sums of the documents and the books, both taxes by
 * the same formula, each with its own base, rate and withholding.
 */
#include "CalculoPisCofins.h"

#include "AliquotasContribuicoes.h"

using namespace Qt::StringLiterals;

SomasPisCofins SomasPisCofinsDe(int mes, const ContribuicoesDocumentos& d)
{
    if (mes < 1 || mes > 12)
        return {};
    return {d};
}

TabelaApuracao CalculaPisCofins(const SomasPisCofins& s, const RetencoesPisCofins& r)
{
    const auto tributo = [](qint64 base, qint64 aliquota, qint64 retido) {
        // The withholding comes off after the rate is applied, so it does not reduce the base; one
        // larger than the tax leaves a negative amount.
        return DeCentavos(ValorNaAliquota(base, aliquota) - retido);
    };
    const std::optional<Milionesimos> vazio;
    // The payable rows are found by position: a row inserted above them must move LinhaPisAPagar
    // and LinhaCofinsAPagar too.
    return {
        {u"RECEITAS DOS DOCUMENTOS FISCAIS - BASE DO PIS"_s, DeCentavos(s.documentos.basePis)},
        {u"RECEITAS DOS DOCUMENTOS FISCAIS - BASE DA COFINS"_s,
         DeCentavos(s.documentos.baseCofins)},
        {u"RECEITAS SEM DOCUMENTO FISCAL (LANÇAMENTOS)"_s, DeCentavos(s.semDocumento())},
        {u"BASE DO PIS"_s, DeCentavos(s.basePis()), true},
        {u"BASE DA COFINS"_s, DeCentavos(s.baseCofins()), true},
        {u"RECEITAS SEM PIS (CST 04 A 09), FORA DA BASE"_s, DeCentavos(s.documentos.semPis)},
        {u"RECEITAS SEM COFINS (CST 04 A 09), FORA DA BASE"_s, DeCentavos(s.documentos.semCofins)},
        {u"CÁLCULO DO PIS"_s, tributo(s.basePis(), AliquotaPis, r.pis), true},
        {QString(), vazio},
        {u"CÁLCULO DA COFINS"_s, tributo(s.baseCofins(), AliquotaCofins, r.cofins), true},
    };
}
