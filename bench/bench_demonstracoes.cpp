// The statements on the benchmarks' company (ten years, 50,000 entries, SQLite): the trial
// balance at its last day and the income statement and balance sheet of its busiest year, each
// computed into its model with its first page drawn, against the bare SQL read of the entries
// they cover. Prints each statement's ratio to its bare read; the goal is under one second.

#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "core/banco/Conexao.h"
#include "statements/impressao/ImpressaoBalancete.h"
#include "statements/impressao/ImpressaoBalanco.h"
#include "statements/impressao/ImpressaoResultado.h"
#include "statements/modelos/Balancete.h"
#include "statements/modelos/BalancoPatrimonial.h"
#include "statements/modelos/Demonstrativo.h"

#include <QElapsedTimer>
#include <QMap>
#include <benchmark/benchmark.h>

namespace {

const QString Conexao = QStringLiteral("bench_demonstracoes");
int anoMaisMovimentado = 2024;

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

// The entries up to the date, read and summed without the statements.
void LeituraBruta(const QDate& inicio, const QDate& fim)
{
    bench::LeituraLancamentos(Db(), inicio, fim);
}

void MedeBalancete(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("balancete"), [] {
        const auto b = MontaBalancete(Db(), bench::Empresa, DemonstracoesTervano(),
                                      TipoPlano::Comum, bench::Fim);
        const ModeloBalancete modelo(DemonstracoesTervano(), b, QStringLiteral("E"),
                                     QStringLiteral("31/12/2024"));
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 1, Destino::Previa));
    });
}

void BalanceteBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("balancete bruto"),
                [] { LeituraBruta(QDate(1899, 12, 30), bench::Fim); });
}

void MedeDemonstracoes(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("demonstracoes"), [] {
        const int ano = anoMaisMovimentado;
        const PedidoDemonstrativo p{bench::Empresa, &DemonstracoesTervano(), TipoPlano::Comum, 0};
        const Demonstrativo d = MontaDemonstrativoResultado(Db(), p, ano, 12);
        const ModeloResultado resultado(DemonstracoesTervano(),
                                        {{QDate(ano, 12, 31), d.visiveis()}}, QStringLiteral("E"));
        benchmark::DoNotOptimize(DesenhaPagina(resultado, 1, Destino::Previa));
        const BalancoPatrimonial b =
            MontaBalanco(Db(), bench::Empresa, DemonstracoesTervano(), TipoPlano::Comum,
                         QDate(ano, 12, 31), QDate(ano - 1, 12, 31));
        const auto balanco = ModeloBalancoImpresso::DoAno(DemonstracoesTervano(), b,
                                                          QStringLiteral("E"), ano, {}, {});
        benchmark::DoNotOptimize(DesenhaPagina(balanco, 1, Destino::Previa));
    });
}

void DemonstracoesBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("demonstracoes bruto"),
                [] { LeituraBruta(QDate(1899, 12, 30), QDate(anoMaisMovimentado, 12, 31)); });
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Executa(
        argc, argv, Conexao, [] { anoMaisMovimentado = bench::AnoMaisMovimentado(Db()); },
        [] {
            bench::RegistraComLeitura("BalanceteUltimoDia", "modelo+pagina", &MedeBalancete,
                                      &BalanceteBruto);
            bench::RegistraComLeitura("DemonstracoesAnoMaisMovimentado", "modelos+paginas",
                                      &MedeDemonstracoes, &DemonstracoesBruto);
        },
        {QStringLiteral("balancete"), QStringLiteral("demonstracoes")});
}
