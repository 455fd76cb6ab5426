#include "Rendimentos.h"

#include "Classes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

RendimentosPeriodo RendimentosDe(const CreditosAno& c, int de, int ate)
{
    RendimentosPeriodo r;
    r.rendimentos = c.soma({G(3, 3, 1, 1, 6)}, de, ate);
    r.juros = c.soma({G(3, 3, 1, 1, 7)}, de, ate);
    r.recuperacao = c.soma({G(3, 3, 1, 1, 10)}, de, ate);
    r.variacao = c.soma({G(3, 3, 1, 1, 4)}, de, ate);
    GrupoContas lancamentos = G(3, 3, 1, 1);
    lancamentos.soLancamento = true;
    // A fixed asset sold adds its gain, not its price: each sale's revenue less its own book
    // value; a loss adds nothing.
    const qint64 ganho = c.ganhoAtivo(de, ate);
    r.demais = c.soma({lancamentos}, de, ate) -
               c.soma({G(3, 3, 1, 1, 4), G(3, 3, 1, 1, 6), G(3, 3, 1, 1, 7), G(3, 3, 1, 1, 8),
                       G(3, 3, 1, 1, 10)},
                      de, ate) +
               ganho;
    return r;
}

TabelaApuracao LinhasRendimentos(const RendimentosPeriodo& r, qint64 diferidos, qint64 ajustes,
                                 qint64 excedente, qint64 variacoes, qint64 cooperativas)
{
    return {
        {u"Rendimentos e Ganhos Liq. de Aplic. Renda Fixa e Variável"_s, DeCentavos(r.rendimentos)},
        {u"Juros sobre o Capital Próprio"_s, DeCentavos(r.juros)},
        {u"Realização de Valores cuja Tributação Tenha Sido Diferida"_s, DeCentavos(diferidos)},
        {u"Recuperação de Custos e Despesas"_s, DeCentavos(r.recuperacao)},
        {u"Ajustes Decorrentes de Métodos - Preços e Transferências"_s, DeCentavos(ajustes)},
        {u"Multas e Vantagens Decorrentes de Rescisão Contratual"_s, 0},
        {u"Lucros Disponibilizados no Exterior"_s, 0},
        {u"Rendimentos e Ganhos de Capital Auferidos no Exterior"_s, 0},
        {u"Variações Cambiais Ativas - Op. Liquidadas"_s, DeCentavos(r.variacao)},
        {u"Demais Receitas e Ganhos de Capital"_s, DeCentavos(r.demais)},
        {u"(-)Excedente de Variação Cambial"_s, DeCentavos(excedente)},
        {u"(-)Variações Cambiais Ativas"_s, DeCentavos(variacoes)},
        {u"(-)Resultados Não Tributáveis de Sociedades Cooperativas"_s, DeCentavos(cooperativas)},
    };
}

Milionesimos SomaRendimentos(const TabelaApuracao& linhas)
{
    Milionesimos soma = 0;
    for (const LinhaApuracao& l : linhas)
        soma += l.legenda.startsWith(u"(-)"_s) ? -l.valor.value_or(0) : l.valor.value_or(0);
    return soma;
}
