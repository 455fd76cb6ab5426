/*
 * Computes the tax due for a month, per revenue account and establishment, from an EntradaCalculo
 * filled beforehand. CalculaValoresDevidos checks the history, builds the company-wide Figuras,
 * then walks establishments and accounts and compares the year's revenue with the state's sublimit
 * to choose how the month is split between rates. Taxas turns those choices into calls of
 * BuscaAliquotasAnexo and remembers a missing table. The first problem found ends the run through
 * Recusa, whose result has no lines, so the caller gets either the full set of lines or a message.
 */
#include "Calculo.h"

#include "core/relatorio/TextoRelatorio.h"
#include "taxes/comum/Arredondamento.h"
#include "taxes/comum/Calendario.h"

#include <cstdlib>

namespace {

ResultadoCalculo Recusa(const QString& mensagem, bool listasMantidas = false,
                        bool exclamacao = true)
{
    // ResultadoCalculo::ok() looks at mensagem alone, so a refusal must carry a non-empty text.
    ResultadoCalculo r;
    r.mensagem = mensagem;
    r.listasMantidas = listasMantidas;
    r.exclamacao = exclamacao;
    return r;
}

QString SemAliquotas(const ContaReceita& conta)
{
    // Both values go into one arg call, which replaces the markers in a single pass, so a
    // marker-like sequence inside the annex name is left as it is.
    return QStringLiteral("As alíquotas do %1 não estão cadastradas; o cálculo da conta %2 não "
                          "pode ser feito.")
        .arg(conta.anexo.trimmed(), conta.descricao);
}

// The company-wide figures of the month, computed once per run.
struct Figuras {
    qint64 receitaAnoAteMes = 0;
    // Leaves out the month being computed; it tells whether the sublimit was already reached
    // before the month began.
    qint64 receitaAnoAntesMes = 0;
    qint64 folha = 0;
    qint64 receitaBruta12Meses = 0;
    qint64 receitaAnoAnterior = 0;
    int mesesAnoAnterior = 0;
    int mesesAtividadeAno = 0;
};

// The revenue of the earlier months of the year, walking the history back from its last row:
// the first sum moves its month back after every row, the second only after a row that
// matched it.
void SomaMesesDoAno(const EntradaCalculo& e, const QDate& ultimoDiaAnterior, int mesesAntesNoAno,
                    Figuras& f)
{
    // The month itself counts even when the return below is taken, which happens when activity
    // starts on or after the last day of the previous month; receitaAnoAntesMes then stays 0.
    f.receitaAnoAteMes = e.receitaMes.centavos;
    if (!(e.inicioAtividade < ultimoDiaAnterior))
        return;
    const QDate inicio(ultimoDiaAnterior.year(), ultimoDiaAnterior.month(), 1);
    const qsizetype n = e.historico.size();
    QDate cursor = inicio, cursorAntes = inicio;
    // mesesAntesNoAno keeps the walk inside the year, and the test on n stops it on a short
    // history. With April computed and rows for January to March, k runs from 0 to 2 and both sums
    // take March, February and January.
    for (int k = 0; k < mesesAntesNoAno && n - 1 - k >= 0; ++k) {
        const MesHistorico& m = e.historico[n - 1 - k];
        if (m.mes == cursor.month() && m.ano == cursor.year())
            f.receitaAnoAteMes += m.valor;
        cursor = cursor.addMonths(-1);
        if (m.mes == cursorAntes.month() && m.ano == cursorAntes.year()) {
            f.receitaAnoAntesMes += m.valor;
            cursorAntes = cursorAntes.addMonths(-1);
        }
    }
}

// The rate of one call, or the refusal when the account's table is missing.
struct Taxas {
    const EntradaCalculo& e;
    const Figuras& f;
    const ContaReceita& conta;
    const Estabelecimento& est;
    // Stays true once a lookup has failed, so one test after the last call covers the two or three
    // rates of a split month.
    bool falhou = false;

    double operator()(qint64 faixa, double fracao, qint64 sublimite, qint64 acumulada)
    {
        ArgumentosAliquota a;
        a.receitaBruta12Meses = f.receitaBruta12Meses;
        a.receitaFaixa = faixa;
        a.folhaSalarios12Meses = f.folha;
        a.fracaoExcedente = fracao;
        a.sublimite = sublimite;
        a.receitaAcumulada = acumulada;
        a.receitaAnoAnterior = f.receitaAnoAnterior;
        a.mesesAnoAnterior = f.mesesAnoAnterior;
        a.icmsValorFixo = e.icmsValorFixo;
        a.issValorFixo = e.issValorFixo;
        a.uf = est.uf;
        const auto taxa = BuscaAliquotasAnexo(conta, a, e.tabelas);
        falhou = falhou || !taxa;
        // The 0 lets the caller's formula run to its end; the amount it gives must be dropped when
        // falhou is set.
        return taxa.value_or(0);
    }
};

} // namespace

ResultadoCalculo CalculaValoresDevidos(const EntradaCalculo& e)
{
    const QDate ultimoDia(e.ano, e.mes, DiasDoMes(e.mes, e.ano));
    const QDate ultimoDiaAnterior = e.mes == 1
                                        ? QDate(e.ano - 1, 12, 31)
                                        : QDate(e.ano, e.mes - 1, DiasDoMes(e.mes - 1, e.ano));
    const QDate& inicio = e.inicioAtividade;
    // Counts calendar months and ignores days: a start on 20 March and a computation for June give
    // 3. The checks below take one off, so the starting month needs no row and two rows are
    // enough.
    const int mesesDesdeInicio =
        12 * (ultimoDia.year() - inicio.year()) + ultimoDia.month() - inicio.month();

    const qsizetype n = e.historico.size();
    const QString acesse = QStringLiteral("\rAcesse o menu Cadastros >> Período de Faturamento!");
    if (mesesDesdeInicio - 1 >= 12 && n < 12)
        return Recusa(QStringLiteral("Você deve preencher o faturamento dos 12 meses anteriores "
                                     "antes de continuar o cálculo!") +
                          acesse,
                      true);
    if (mesesDesdeInicio - 1 < 12 && n < mesesDesdeInicio - 1)
        return Recusa(
            QStringLiteral("Você deve preencher o faturamento antes de continuar o cálculo!") +
                acesse,
            true);

    const int mesesAntesNoAno = inicio.year() == e.ano ? mesesDesdeInicio : e.mes - 1;
    Figuras f;
    // A start in March with May computed gives 7 + 2 + 1 = 10, March to December; a start in an
    // earlier year gives 12.
    f.mesesAtividadeAno = (12 - e.mes) + mesesAntesNoAno + 1;
    SomaMesesDoAno(e, ultimoDiaAnterior, mesesAntesNoAno, f);
    for (qint64 valor : e.folha)
        f.folha += valor;
    // The history is averaged per row and scaled to twelve months: three rows adding up to
    // 30,000.00 give 120,000.00.
    qint64 soma = 0;
    for (const MesHistorico& m : e.historico) {
        soma += m.valor;
        if (m.ano == e.ano - 1) {
            f.receitaAnoAnterior += m.valor;
            ++f.mesesAnoAnterior;
        }
    }
    // A company in its first month has no history: its month stands for the year.
    f.receitaBruta12Meses =
        n > 0 ? InteiroArredondado(double(soma) / double(n) * 12.0, 0) : e.receitaMes.centavos * 12;

    if (e.contas.isEmpty())
        return Recusa(QStringLiteral("Não há lançamentos referentes ao período informado!"), false,
                      false);
    if (e.estabelecimentos.isEmpty())
        return Recusa(QStringLiteral("A empresa não tem matriz nem filial cadastrada; o cálculo "
                                     "não pode ser feito."));
    // The main loop walks e.estabelecimentos alone and would leave this revenue out of the result
    // without a word.
    for (const ContaReceita& conta : e.contas)
        for (const QString& outro : e.outrosEstabelecimentos)
            if (e.receitas.value(conta.codigo).value(outro).centavos != 0)
                return Recusa(QStringLiteral("A conta %1 tem receita no estabelecimento %2, que "
                                             "não é matriz nem filial; o cálculo não pode ser "
                                             "feito.")
                                  .arg(conta.descricao, outro));

    // The ceiling is 240,000.00 per month of activity, held in cents, so a start in March gives
    // 2,400,000.00. Reaching it exactly already refuses.
    const qint64 limiteAnual = qint64(24000000) * f.mesesAtividadeAno;
    if (f.receitaAnoAteMes >= limiteAnual)
        return Recusa(QStringLiteral("A receita bruta do ano até o mês (%1) atingiu o limite "
                                     "anual de %2; o cálculo não pode ser feito.")
                          .arg(TextoValor(f.receitaAnoAteMes), TextoValor(limiteAnual)));

    ResultadoCalculo resultado;
    QHash<int, qsizetype> linhaDaConta;
    const qint64 R = f.receitaAnoAteMes;
    const qint64 M = e.receitaMes.centavos;
    for (qsizetype l = 0; l < e.estabelecimentos.size(); ++l) {
        const Estabelecimento& est = e.estabelecimentos[l];
        for (const ContaReceita& conta : e.contas) {
            const qint64 receitaConta = e.receitas.value(conta.codigo).value(est.codigo).centavos;
            // A zero balance leaves the cell empty, and an account with zero in all establishments
            // gets no line. Because this comes before the sublimit test, a state without a
            // sublimit is accepted where there is no revenue.
            if (receitaConta == 0)
                continue;
            if (!est.limite)
                return Recusa(QStringLiteral("O estado \"%1\" do estabelecimento %2 não tem "
                                             "sublimite cadastrado; o cálculo não pode ser feito.")
                                  .arg(est.uf, est.codigo));
            const qint64 L = *est.limite;
            // The annual sublimit scaled to the months of activity: 1,200,000.00 over ten months
            // gives 1,000,000.00.
            const qint64 S = InteiroArredondado(double(L) / 12.0 * double(f.mesesAtividadeAno), 0);
            const double c = double(std::llabs(receitaConta)) / 100.0;
            const double fixo = double(e.valorFixo) / 100.0;
            Taxas taxa{e, f, conta, est};
            qint64 devido = 0;
            if (R <= S) {
                const double a = taxa(R, 0, S, R);
                devido = InteiroArredondado(std::abs(a / 100.0 * c) + fixo, 2);
            } else {
                QString caso;
                if (f.receitaAnoAntesMes >= S)
                    caso = QStringLiteral("sublimite excedido antes do mês");
                else if (R <= LimiteAnualCentavos)
                    caso = QStringLiteral("sublimite ultrapassado no mês");
                else
                    caso = QStringLiteral("sublimite e limite anual ultrapassados no mês");
                // M divides the fractions below, so zero must be caught first. It can be zero
                // while this account has revenue, when the balances of other accounts cancel it.
                if (M == 0)
                    return Recusa(QStringLiteral("A receita da empresa no mês é zero (caso %1); "
                                                 "o cálculo da conta %2 não pode ser feito.")
                                      .arg(caso, conta.descricao));
                if (f.receitaAnoAntesMes >= S) {
                    const double fr = double(R - L) / double(M);
                    const double a = taxa(R, fr, S, R);
                    devido = InteiroArredondado(std::abs(a / 100.0 * c) + fixo, 2);
                } else if (R <= LimiteAnualCentavos) {
                    // The share of the month above the sublimit. With S at 1,000,000.00, R at
                    // 1,030,000.00 and M at 40,000.00, fr is 0.75: three quarters of c bear a1 and
                    // one quarter bears a2, whose sublimit argument switches the current-year rule
                    // off.
                    const double fr = double(R - S) / double(M);
                    const double a1 = taxa(R, fr, S, R);
                    const double a2 = taxa(S, fr, LimiteAnualCentavos, 0);
                    devido = InteiroArredondado(
                        c * fr * a1 / 100.0 + c * (1 - fr) * a2 / 100.0 + fixo, 2);
                } else {
                    // Rounding in two steps can differ from rounding once: 0.12346 becomes 0.1235
                    // first and then sits on a tie, while a direct rounding to three places gives
                    // 0.123.
                    const auto tres = [](double v) { return ArredondaPar(ArredondaPar(v, 4), 3); };
                    const double f1 = tres(double(R - S) / double(M));
                    const double g = ArredondaPar(double(R - LimiteAnualCentavos) / double(M), 3);
                    const double f2 = tres(f1 - g);
                    const double f3 = tres(double(R - LimiteAnualCentavos) / double(M));
                    // The month falls into three parts. With M at 100,000.00, R 80,000.00 above S
                    // and 30,000.00 above the annual limit, f1 is 0.8, f2 0.5 and f3 0.3, so 0.2
                    // of c bears a1, 0.5 bears a2 and 0.3 bears a3. Here a1 belongs to the part
                    // below the sublimit, the reverse of the branch above.
                    const double a1 = taxa(S, 0, LimiteAnualCentavos, R);
                    const double a2 = taxa(S, f2, S, LimiteAnualCentavos);
                    const double a3 = taxa(R, f3, S, R);
                    devido = InteiroArredondado(c * (1 - f1) * a1 / 100.0 + c * f2 * a2 / 100.0 +
                                                    c * f3 * a3 / 100.0 + fixo,
                                                2);
                }
            }
            if (taxa.falhou)
                return Recusa(SemAliquotas(conta));

            auto it = linhaDaConta.constFind(conta.codigo);
            if (it == linhaDaConta.constEnd()) {
                LinhaCalculo linha;
                linha.codigo = conta.codigo;
                linha.descricao = conta.descricao;
                // Filled with empty optionals, so position l matches e.estabelecimentos and an
                // untouched cell means no revenue.
                linha.receitas.resize(e.estabelecimentos.size());
                linha.devidos.resize(e.estabelecimentos.size());
                // The index is kept, not a pointer, because appending to resultado.linhas can move
                // its elements.
                it = linhaDaConta.insert(conta.codigo, resultado.linhas.size());
                resultado.linhas << linha;
            }
            LinhaCalculo& linha = resultado.linhas[*it];
            linha.receitas[l] = std::llabs(receitaConta);
            linha.devidos[l] = devido;
            linha.somaReceitas += std::llabs(receitaConta);
            linha.somaDevidos += devido;
        }
    }
    return resultado;
}
