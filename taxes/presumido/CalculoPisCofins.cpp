#include "CalculoPisCofins.h"

#include "Classes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SomasPisCofins SomasPisCofinsDe(const CreditosAno& c, int mes, const ReceitaSemContribuicao& sem)
{
    if (mes < 1 || mes > 12)
        return {};
    return {c.soma({G(3, 1)}, mes, mes),
            c.soma({G(3, 3)}, mes, mes) - c.soma({G(3, 3, 1, 1, 8)}, mes, mes), sem.pis,
            sem.cofins};
}

TabelaApuracao CalculaPisCofins(const SomasPisCofins& s, const RetencoesPisCofins& r)
{
    const qint64 soma = s.atividade + s.demais;
    // The base of a contribution: the revenue less that of the notes' items without it.
    const auto base = [soma](qint64 sem) { return DeCentavos(std::max<qint64>(0, soma - sem)); };
    const std::optional<Milionesimos> vazio;
    return {
        {u"RECEITAS DA ATIVIDADE"_s, DeCentavos(s.atividade)},
        {u"DEMAIS RECEITAS"_s, DeCentavos(s.demais)},
        {QString(), vazio},
        {u"SOMA"_s, DeCentavos(soma), true},
        {u"(-)RECEITAS SEM PIS (CST 04 A 09)"_s, DeCentavos(s.semPis)},
        {u"(-)RECEITAS SEM COFINS (CST 04 A 09)"_s, DeCentavos(s.semCofins)},
        {u"CÁLCULO DO PIS"_s, Fracao(base(s.semPis), 65, 10000) - DeCentavos(r.pis), true},
        {QString(), vazio},
        {u"CÁLCULO DA COFINS"_s, Fracao(base(s.semCofins), 3, 100) - DeCentavos(r.cofins), true},
    };
}
