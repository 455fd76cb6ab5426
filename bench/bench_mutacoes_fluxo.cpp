// The statement of changes in equity and the cash-flow statement of the busiest year of the
// benchmarks' company (ten years, 50,000 entries, SQLite), each computed into its model with its
// first page drawn, against the bare SQL read of that year's entries. Prints each statement's
// ratio to the bare read; the goal is under one second.

#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "core/banco/Conexao.h"
#include "statements/fluxo/FluxoCaixa.h"
#include "statements/fluxo/ImpressaoDFC.h"
#include "statements/mutacoes/ImpressaoDMPL.h"
#include "statements/mutacoes/MutacoesPatrimonio.h"

#include <benchmark/benchmark.h>

namespace {

const QString Conexao = QStringLiteral("bench_mutacoes_fluxo");
int anoMaisMovimentado = 2024;

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

PedidoDemonstrativo Pedido()
{
    return {bench::Empresa, &DemonstracoesTervano(), TipoPlano::Comum, 0};
}

// The year's entries, read and summed without the statements.
void LeituraBruta()
{
    bench::LeituraLancamentos(Db(), QDate(anoMaisMovimentado, 1, 1),
                              QDate(anoMaisMovimentado, 12, 31));
}

void MedeDMPL(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("dmpl"), [] {
        const ModeloDMPL modelo(DemonstracoesTervano(),
                                MontaDMPL(Db(), Pedido(), anoMaisMovimentado), QStringLiteral("E"),
                                {});
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 1, Destino::Previa));
    });
}

void MedeDFC(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("dfc"), [] {
        const ModeloDFC modelo(DemonstracoesTervano(), anoMaisMovimentado,
                               MontaDFC(Db(), Pedido(), anoMaisMovimentado).linhas,
                               QStringLiteral("E"), {});
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 1, Destino::Previa));
    });
}

void Bruto(benchmark::State& state, const QString& nome)
{
    bench::Mede(state, nome + QStringLiteral(" bruto"), [] { LeituraBruta(); });
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Executa(
        argc, argv, Conexao, [] { anoMaisMovimentado = bench::AnoMaisMovimentado(Db()); },
        [] {
            bench::RegistraComLeitura(
                "DMPLAnoMaisMovimentado", "modelo+pagina", &MedeDMPL,
                [](benchmark::State& s) { Bruto(s, QStringLiteral("dmpl")); });
            bench::RegistraComLeitura("DFCAnoMaisMovimentado", "modelo+pagina", &MedeDFC,
                                      [](benchmark::State& s) { Bruto(s, QStringLiteral("dfc")); });
        },
        {QStringLiteral("dmpl"), QStringLiteral("dfc")});
}
