/*
 * Computes the IRPJ of a period: SomasIRPJDe gathers the book sums, and CalculaIRPJ presumes the
 * profit from them, has ImpostoSobreOPresumido tax it against the limit from LimiteAdicional, and
 * lays out the rows. The row order must agree with the header's row constants.
 */
#include "CalculoIRPJ.h"

#include "Classes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SomasIRPJ SomasIRPJDe(const CreditosAno& c, const PeriodoApuracao& p, const QDate& hoje)
{
    const int de = p.primeiroMes(), ate = p.ultimoMes();
    SomasIRPJ s;
    s.receita1_6 = c.soma({G(3, 1, 1, 4)}, de, ate);
    s.receita8 = c.soma({G(3, 1, 1, 1), G(3, 1, 1, 2), G(3, 1, 1, 6), G(3, 1, 1, 7)}, de, ate);
    s.receita16 = c.soma({G(3, 1, 1, 5)}, de, ate);
    s.receita32 = c.soma({G(3, 1, 1, 3)}, de, ate);
    // Kept apart from the other sums because its percentage depends on the accumulated revenue,
    // which CalculaIRPJ tests.
    s.receita8e9 = c.soma({G(3, 1, 1, 8), G(3, 1, 1, 9)}, de, ate);
    s.rendimentos = RendimentosDe(c, de, ate);
    const int ultimoAcumulado = c.ano() < hoje.year() ? 12 : hoje.month();
    // Runs from January whatever the period, and takes the whole group 3.1, since the threshold is
    // tested on the year and not on the month or quarter.
    s.receitaAcumulada = c.soma({G(3, 1)}, 1, ultimoAcumulado);
    return s;
}

qint64 LimiteAdicional(const QDate& inicio, const PeriodoApuracao& p)
{
    constexpr qint64 PorMes = 2000000;
    if (p.mes != 0)
        return PorMes;
    // The quarter's months of activity, the quarter so far assessed as the whole quarter.
    const int ultimo = 3 * p.trimestre;
    int meses = 3;
    // For the second quarter and a start in May, 6 - 5 + 1 = 2 months, a limit of 40.000,00. A
    // start after the quarter would give a negative count, which the clamp turns into 0; an
    // earlier year or an invalid date keeps the 3 months.
    if (inicio.isValid() && inicio.year() == p.ano)
        meses = std::clamp(ultimo - std::max(p.primeiroMes(), inicio.month()) + 1, 0, 3);
    else if (inicio.isValid() && inicio.year() > p.ano)
        meses = 0;
    return PorMes * meses;
}

ImpostoIRPJ ImpostoSobreOPresumido(Milionesimos base, qint64 limiteCentavos)
{
    const Milionesimos limite = DeCentavos(limiteCentavos);
    // A base of 70.000,00 with a limit of 60.000,00 gives 10.500,00 and 1.000,00. The 15 % falls
    // on the whole base, not just on the part up to the limit; without the comparison, a base
    // below the limit would yield a negative additional.
    return {Fracao(base, 15, 100), base > limite ? Fracao(base - limite, 10, 100) : 0};
}

TabelaApuracao CalculaIRPJ(const SomasIRPJ& s, const ValoresIRPJ& v, const QDate& inicio,
                           const PeriodoApuracao& p)
{
    // Revenue of exactly 120.000,00 already takes the 32 %.
    const bool acima = s.receitaAcumulada >= LimiteReceita32;
    const Milionesimos r1 = DeCentavos(s.receita1_6), r8 = DeCentavos(s.receita8);
    // receita8e9 enters either this sum or the next, never both, as the two conditions are
    // opposite.
    const Milionesimos r16 = DeCentavos(s.receita16 + (acima ? 0 : s.receita8e9));
    const Milionesimos r32 = DeCentavos(s.receita32 + (acima ? s.receita8e9 : 0));
    const Milionesimos presumido =
        Fracao(r1, 16, 1000) + Fracao(r8, 8, 100) + Fracao(r16, 16, 100) + Fracao(r32, 32, 100);
    const auto V = [&v](int i) { return DeCentavos(v[i]); };
    const TabelaApuracao rendimentos =
        LinhasRendimentos(s.rendimentos, v[0], v[1], v[2], v[3], v[4]);
    // V(5) comes off before the tax, so it lowers both the 15 % and the additional; the deductions
    // V(7) to V(11) come off the tax itself.
    const Milionesimos base = presumido + SomaRendimentos(rendimentos) - V(5);
    const auto [aliquota, adicional] = ImpostoSobreOPresumido(base, LimiteAdicional(inicio, p));
    const Milionesimos aPagar = aliquota + adicional + V(6) - (V(7) + V(8) + V(9) + V(10) + V(11));
    const std::optional<Milionesimos> vazio;
    TabelaApuracao linhas{
        {u"DISCRIMINAÇÃO DA RECEITA BRUTA"_s, vazio, true},
        {u"    Receita Bruta Sujeita ao Percentual de 1,6%"_s, r1},
        {u"    Receita Bruta Sujeita ao Percentual de 8%"_s, r8},
        {u"    Receita Bruta Sujeita ao Percentual de 16%"_s, r16},
        {u"    Receita Bruta Sujeita ao Percentual de 32%"_s, r32},
        {u"RESULTADO DA APLICAÇÃO DOS PERCENTUAIS SOBRE A RECEITA BRUTA"_s, presumido, true},
        {QString(), vazio},
    };
    linhas << rendimentos;
    // V(12) and V(13) are only shown in the last rows and are not part of aPagar.
    linhas << TabelaApuracao{
        {u"(-)Divulgação Eleitoral e Partidária Gratuita"_s, V(5)},
        {u"BASE DE CÁLCULO DO IMPOSTO SOBRE O LUCRO PRESUMIDO"_s, base, true},
        {QString(), vazio},
        {u"IMPOSTO APURADO COM BASE NO LUCRO PRESUMIDO"_s, vazio, true},
        {u"    À Alíquota de 15%"_s, aliquota},
        {u"    Adicional"_s, adicional},
        {u"    Diferença de IR Devida pela Mudança de Coeficiente s/ Receita Bruta"_s, V(6)},
        {QString(), vazio},
        {u"DEDUÇÕES"_s, vazio, true},
        {u"    (-)IR Retido na Fonte"_s, V(7)},
        {u"    (-)Imp. Pago no Ext. s/ Lucros, Rend. e Ganhos de Capital"_s, V(8)},
        {u"    (-)IRRF por Órgãos, Aut. e Fund. Fed."_s, V(9)},
        {u"    (-)IRRF Por Demais Ent. de Adm. Púb. Fed."_s, V(10)},
        {u"    (-)Imp. Pago Incidente sobre Ganhos no Mercado de Renda Variável"_s, V(11)},
        {u"IMPOSTO DE RENDA A PAGAR"_s, aPagar, true},
        {u"IMPOSTO DE RENDA POSTERGADO DE PERÍODOS DE APURAÇÃO ANTERIORES"_s, V(12), true},
        {u"IMPOSTO DE RENDA A PAGAR DE SCP"_s, V(13), true},
    };
    return linhas;
}
