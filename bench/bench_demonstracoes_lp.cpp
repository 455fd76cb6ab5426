// Brevant's balance sheets on the benchmarks' company, its entries in the presumed-profit books
// and its accounts spread over assets and liabilities: the balance sheet of the busiest year and
// the one at a date of that year (the simulated closing written and rolled back), each computed
// into its model with its first page drawn, against the bare SQL read of the entries they cover.
// Prints each one's ratio to its bare read; the goal is under one second.

#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "core/banco/Conexao.h"
#include "statements/impressao/ImpressaoBalanco.h"
#include "statements/modelos/BalancoNaData.h"
#include "statements/modelos/BalancoPatrimonial.h"

#include <benchmark/benchmark.h>

namespace {

const QString Conexao = QStringLiteral("bench_demonstracoes_lp");
int anoMaisMovimentado = 2024;

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

void LeituraBruta(const QDate& fim)
{
    bench::LeituraBruta(
        Db(),
        QStringLiteral("SELECT codcdebito, codccredito, valor FROM lancamentos WHERE "
                       "codempresa = ? AND LP = 1 AND lancamento <= ?"),
        {bench::Empresa, fim.toString(Qt::ISODate)}, [](const QSqlQuery& q) {
            return q.value(2).toDouble() + q.value(0).toInt() - q.value(1).toInt();
        });
}

void Desenha(const ModeloBalancoImpresso& modelo)
{
    benchmark::DoNotOptimize(DesenhaPagina(modelo, 1, Destino::Previa));
}

void MedeBalancoAno(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("balanco do ano"), [] {
        const int ano = anoMaisMovimentado;
        Desenha(ModeloBalancoImpresso::DoAno(
            DemonstracoesBrevant(),
            MontaBalanco(Db(), bench::Empresa, DemonstracoesBrevant(), TipoPlano::Comum,
                         QDate(ano, 12, 31), QDate(ano - 1, 12, 31)),
            QStringLiteral("E"), ano, {}, {}));
    });
}

void BalancoAnoBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("balanco do ano bruto"),
                [] { LeituraBruta(QDate(anoMaisMovimentado, 12, 31)); });
}

QDate DataNoAno()
{
    return QDate(anoMaisMovimentado, 6, 30);
}

void MedeBalancoNaData(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("balanco na data"), [] {
        PedidoEncerramento p;
        p.empresa = bench::Empresa;
        p.programa = &DemonstracoesBrevant();
        p.data = p.dataProposta = DataNoAno();
        p.estoqueFinal = 100000;
        Desenha(ModeloBalancoImpresso::NaData(DemonstracoesBrevant(),
                                              MontaBalancoNaData(Db(), p).balanco,
                                              QStringLiteral("E"), DataNoAno(), {}, {}));
    });
}

void BalancoNaDataBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("balanco na data bruto"), [] { LeituraBruta(DataNoAno()); });
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Executa(
        argc, argv, Conexao,
        [] {
            bench::PassaParaLucroPresumido(Db());
            anoMaisMovimentado = bench::AnoMaisMovimentado(Db());
        },
        [] {
            bench::RegistraComLeitura("BalancoBrevantAnoMaisMovimentado", "modelo+pagina",
                                      &MedeBalancoAno, &BalancoAnoBruto);
            bench::RegistraComLeitura("BalancoBrevantNaData", "modelo+pagina", &MedeBalancoNaData,
                                      &BalancoNaDataBruto);
        },
        {QStringLiteral("balanco do ano"), QStringLiteral("balanco na data")});
}
