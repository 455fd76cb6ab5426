/*
 * Computes the CSLL of a period in two steps: SomasCSLLDe gathers the book sums by class of
 * account, and CalculaCSLL turns them and the typed amounts into the rows shown. Sums and typed
 * amounts are in cents and pass through DeCentavos before any percentage is taken. The row order
 * is part of the contract, since the header's row constants index the table.
 */
#include "CalculoCSLL.h"

#include "Classes.h"

using namespace Qt::StringLiterals;

SomasCSLL SomasCSLLDe(const CreditosAno& c, const PeriodoApuracao& p)
{
    const int de = p.primeiroMes(), ate = p.ultimoMes();
    SomasCSLL s;
    // Each account stands in just one of the two lists; in both, its revenue would be presumed
    // twice.
    s.receita12 = c.soma(
        {G(3, 1, 1, 1), G(3, 1, 1, 4), G(3, 1, 1, 5), G(3, 1, 1, 6), G(3, 1, 1, 7)}, de, ate);
    s.receita32 = c.soma({G(3, 1, 1, 2), G(3, 1, 1, 3), G(3, 1, 1, 8), G(3, 1, 1, 9)}, de, ate);
    s.rendimentos = RendimentosDe(c, de, ate);
    return s;
}

TabelaApuracao CalculaCSLL(const SomasCSLL& s, const ValoresCSLL& v)
{
    const auto V = [&v](int i) { return DeCentavos(v[i]); };
    const Milionesimos r12 = DeCentavos(s.receita12), r32 = DeCentavos(s.receita32);
    // With 50.000,00 at 12 % and 10.000,00 at 32 %, the presumed profit is 6.000,00 + 3.200,00 =
    // 9.200,00, and without other income the contribution is 828,00.
    const Milionesimos presumido = Fracao(r32, 32, 100) + Fracao(r12, 12, 100);
    const TabelaApuracao rendimentos =
        LinhasRendimentos(s.rendimentos, v[0], v[1], v[2], v[3], v[4]);
    const Milionesimos base = presumido + SomaRendimentos(rendimentos);
    const Milionesimos apurada = Fracao(base, 9, 100);
    // Added after the 9 %, so this amount is owed whole and does not enter the base.
    const Milionesimos total = apurada + V(5);
    Milionesimos deducoes = 0;
    // The deductions have no ceiling: when they exceed the total, the payable row comes out
    // negative.
    for (int i = 6; i <= 12; ++i)
        deducoes += V(i);
    const std::optional<Milionesimos> vazio;
    TabelaApuracao linhas{
        {u"DISCRIMINAÇÃO DA RECEITA BRUTA"_s, vazio, true},
        {u"    Receita Bruta Sujeita ao Percentual de 12%"_s, r12},
        {u"    Receita Bruta Sujeita ao Percentual de 32%"_s, r32},
        {u"RESULTADO DA APLICAÇÃO DOS PERCENTUAIS SOBRE A RECEITA BRUTA"_s, presumido, true},
        {QString(), vazio},
    };
    linhas << rendimentos;
    linhas << TabelaApuracao{
        {u"BASE DE CÁLCULO DA CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO PRESUMIDO"_s, base, true},
        {QString(), vazio},
        {u"CSLL APURADA"_s, apurada, true},
        {u"Adição de Créditos de CSLL s/ Depreciação Utilizados no Regime de LR"_s, V(5)},
        {u"TOTAL DA CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO"_s, total},
        {QString(), vazio},
        {u"DEDUÇÕES"_s, vazio, true},
        {u"    (-)Bônus de Adimplência Fiscal"_s, V(6)},
        {u"    (-)Isenção sobre o Lucro Relativo ao Prouni"_s, V(7)},
        {u"    (-)Imp. Pago no Ext. s/ Lucros, Rend. e Ganhos de Capital"_s, V(8)},
        {u"    (-)C.S. Retida na Fonte por Órgãos, Aut. e Fund. Fed."_s, V(9)},
        {u"    (-)C.S. Retida na Fonte p/ Demais Ent. da Adm. Púb. Fed."_s, V(10)},
        {u"    (-)C.S. Retida na Fonte p/ Pessoa Jur. de Dir. Priv."_s, V(11)},
        {u"    (-)C.S. Retida na Fonte p/ Órg., Aut. e Fund. dos Est., D.F. e Mun."_s, V(12)},
        {u"CSLL A PAGAR"_s, total - deducoes, true},
        {u"CSLL POSTERGADA DE PERÍODOS DE APURAÇÃO ANTERIORES"_s, V(13), true},
        {u"CSLL A PAGAR DE SCP"_s, V(14), true},
    };
    return linhas;
}
