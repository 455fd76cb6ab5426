#include "CalculoPisCofins.h"

#include "Classes.h"

using namespace Qt::StringLiterals;

SomasPisCofins SomasPisCofinsDe(const CreditosAno& c, int mes)
{
    if (mes < 1 || mes > 12)
        return {};
    return {c.soma({G(3, 1)}, mes, mes),
            c.soma({G(3, 3)}, mes, mes) - c.soma({G(3, 3, 1, 1, 8)}, mes, mes)};
}

TabelaApuracao CalculaPisCofins(const SomasPisCofins& s, const RetencoesPisCofins& r)
{
    const Milionesimos soma = DeCentavos(s.atividade + s.demais);
    const std::optional<Milionesimos> vazio;
    return {
        {u"RECEITAS DA ATIVIDADE"_s, DeCentavos(s.atividade)},
        {u"DEMAIS RECEITAS"_s, DeCentavos(s.demais)},
        {QString(), vazio},
        {u"SOMA"_s, soma, true},
        {QString(), vazio},
        {QString(), vazio},
        {u"CÁLCULO DO PIS"_s, Fracao(soma, 65, 10000) - DeCentavos(r.pis), true},
        {QString(), vazio},
        {u"CÁLCULO DO COFINS"_s, Fracao(soma, 3, 100) - DeCentavos(r.cofins), true},
    };
}
