#include "Rendimentos.h"

#include "Classes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString LegendaRendimentos = u"Rendimentos e Ganhos Liq. de Aplic. Renda Fixa e Variável"_s;
const QString LegendaJuros = u"Juros sobre o Capital Próprio"_s;
const QString LegendaRecuperacao = u"Recuperação de Custos e Despesas"_s;
const QString LegendaVariacao = u"Variações Cambiais Ativas - Op. Liquidadas"_s;
const QString LegendaDemais = u"Demais Receitas e Ganhos de Capital"_s;

} // namespace

RendimentosPeriodo RendimentosDe(const CreditosAno& c, int de, int ate)
{
    RendimentosPeriodo r;
    // A row below zero is income of an earlier period reversed in this one: 0 here, the excess
    // told apart.
    const auto piso = [&r](qint64 valor, const QString& legenda) {
        if (valor >= 0)
            return valor;
        r.estornosAnteriores -= valor;
        r.linhasEstornadas << legenda;
        return qint64(0);
    };
    r.rendimentos = piso(c.soma({G(3, 3, 1, 1, 6)}, de, ate), LegendaRendimentos);
    r.juros = piso(c.soma({G(3, 3, 1, 1, 7)}, de, ate), LegendaJuros);
    r.recuperacao = piso(c.soma({G(3, 3, 1, 1, 10)}, de, ate), LegendaRecuperacao);
    r.variacao = piso(c.soma({G(3, 3, 1, 1, 4)}, de, ate), LegendaVariacao);
    GrupoContas lancamentos = G(3, 3, 1, 1);
    lancamentos.soLancamento = true;
    // A fixed asset sold adds its gain, not its price: each sale's revenue less its own book
    // value; a loss adds nothing.
    const qint64 ganho = c.ganhoAtivo(de, ate);
    r.demais = piso(c.soma({lancamentos}, de, ate) -
                        c.soma({G(3, 3, 1, 1, 4), G(3, 3, 1, 1, 6), G(3, 3, 1, 1, 7),
                                G(3, 3, 1, 1, 8), G(3, 3, 1, 1, 10)},
                               de, ate) +
                        ganho,
                    LegendaDemais);
    return r;
}

QString TextoEstornosAnteriores(const RendimentosPeriodo& r)
{
    if (r.estornosAnteriores <= 0)
        return {};
    return u"Estornos de %1 além das receitas do período em: %2. Não reduzem a base deste período: "
           "corrigem a apuração do período da receita estornada, que deve ser retificada."_s.arg(
               TextoApuracao(DeCentavos(r.estornosAnteriores)), r.linhasEstornadas.join(u"; "_s));
}

TabelaApuracao LinhasRendimentos(const RendimentosPeriodo& r, qint64 diferidos, qint64 ajustes,
                                 qint64 excedente, qint64 variacoes, qint64 cooperativas)
{
    return {
        {LegendaRendimentos, DeCentavos(r.rendimentos)},
        {LegendaJuros, DeCentavos(r.juros)},
        {u"Realização de Valores cuja Tributação Tenha Sido Diferida"_s, DeCentavos(diferidos)},
        {LegendaRecuperacao, DeCentavos(r.recuperacao)},
        {u"Ajustes Decorrentes de Métodos - Preços e Transferências"_s, DeCentavos(ajustes)},
        {u"Multas e Vantagens Decorrentes de Rescisão Contratual"_s, 0},
        {u"Lucros Disponibilizados no Exterior"_s, 0},
        {u"Rendimentos e Ganhos de Capital Auferidos no Exterior"_s, 0},
        {LegendaVariacao, DeCentavos(r.variacao)},
        {LegendaDemais, DeCentavos(r.demais)},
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
