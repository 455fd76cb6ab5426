// The journals on the benchmarks' company (ten years, 50,000 entries, SQLite): the periodic
// journal of the ten years and the numbered journal of the busiest year with its statements,
// each read into its model with its first journal page drawn, against the bare SQL read of the
// same entries. Prints each book's ratio to its bare read; the goal is under one second.

#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "books/diario/impressao/ModeloDiarioNumerado.h"
#include "books/diario/impressao/ModeloDiarioPeriodico.h"
#include "books/diario/nucleo/LancamentosDiario.h"
#include "books/diario/nucleo/LivroNumerado.h"
#include "core/banco/Conexao.h"

namespace {

// Two journal books are timed, each against a raw SQL read over the same dates, and all four
// functions run their work through bench::Mede. The setup step in main stores the year in
// anoMaisMovimentado and inserts that year's closing row. The measurements depend on both, so
// setup has to come before any of them. They reach the database through Db(), by the connection
// name that main also hands to bench::Executa.
const QString Conexao = QStringLiteral("bench_diario");
// Kept at namespace scope because the benchmarks are registered as plain function pointers and
// cannot be handed the year; 2024 only stands until setup overwrites it.
int anoMaisMovimentado = 2024;

// The false argument makes Qt return the connection without trying to open it, so it must already
// be open under this name.
QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

// Both dates are inclusive. The chart is joined twice, once for the debit account and once for the
// credit, and LEFT JOIN keeps an entry whose account is not found. The values must follow the
// order of the question marks: company, start, end.
void LeituraBruta(const QDate& inicio, const QDate& fim)
{
    bench::LeituraBruta(
        Db(),
        QStringLiteral(
            "SELECT l.lancamento, l.valor, l.historico, l.fornecedor, l.no_doc, pd.N1, pd.N2, "
            "pd.N3, pd.N4, pd.N5, pd.descricao, pc.N1, pc.N2, pc.N3, pc.N4, pc.N5, pc.descricao "
            "FROM lancamentos l LEFT JOIN planoLPSS pd ON pd.codigo = l.codcdebito "
            "LEFT JOIN planoLPSS pc ON pc.codigo = l.codccredito WHERE l.codempresa = ? AND "
            "l.SS = 1 AND l.lancamento >= ? AND l.lancamento <= ? ORDER BY l.lancamento, "
            "l.codigo"),
        {bench::Empresa, inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate)},
        [](const QSqlQuery& q) { return q.value(1).toDouble(); });
}

void Periodico(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("diario periodico"), [] {
        const LinhasLivro linhas = LeLancamentosDiario(
            Db(), {bench::Empresa, QStringLiteral("SS"), true, true}, bench::Inicio, bench::Fim);
        const ModeloDiarioPeriodico modelo(linhas, QStringLiteral("P"), {}, QStringLiteral("E"),
                                           false);
        // Page 2 is the first journal page; DoNotOptimize keeps the compiler from discarding the
        // drawn result.
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 2, Destino::Previa));
    });
}

void PeriodicoBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("diario periodico bruto"),
                [] { LeituraBruta(bench::Inicio, bench::Fim); });
}

void Numerado(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("diario numerado"), [] {
        const int ano = anoMaisMovimentado;
        TelaDiario tela;
        // The period is set first because the read below takes its range from tela, and
        // LeLivroNumerado then receives the screen with its lines filled. For 2024 the range is
        // 2024-01-01 to 2024-12-31.
        tela.inicio = QDate(ano, 1, 1);
        tela.fim = QDate(ano, 12, 31);
        tela.linhas = LeLancamentosDiario(Db(), {bench::Empresa, QStringLiteral("SS"), false, true},
                                          tela.inicio, tela.fim);
        const ModeloDiarioNumerado modelo(LeLivroNumerado(Db(), bench::Empresa,
                                                          DiarioDoPrograma(Programa::Tervano),
                                                          TipoPlano::Comum, tela),
                                          false);
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 2, Destino::Previa));
    });
}

void NumeradoBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("diario numerado bruto"), [] {
        LeituraBruta(QDate(anoMaisMovimentado, 1, 1), QDate(anoMaisMovimentado, 12, 31));
    });
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Executa(
        argc, argv, Conexao,
        [] {
            // Must precede the insert, which uses the year to date the closing.
            anoMaisMovimentado = bench::AnoMaisMovimentado(Db());
            // The busiest year closed once, so its book carries the statements.
            ExecutaSQL(Db(),
                       QStringLiteral("INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) "
                                      "VALUES (?, ?, TRUE, TRUE)"),
                       {bench::Empresa, QDate(anoMaisMovimentado, 12, 31)});
        },
        [] {
            bench::RegistraComLeitura("DiarioPeriodico10Anos", "modelo+pagina", &Periodico,
                                      &PeriodicoBruto);
            bench::RegistraComLeitura("DiarioNumeradoAnoMaisMovimentado", "modelo+pagina",
                                      &Numerado, &NumeradoBruto);
        },
        {QStringLiteral("diario periodico"), QStringLiteral("diario numerado")});
}
