#pragma once

// The run the statement benchmarks share: a fresh database file holding the benchmarks' company,
// the program's own preparation, its benchmarks, and the ratios printed at the end.

#include "EmpresaBench.h"
#include "core/banco/Conexao.h"
#include "core/banco/Esquema.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <string>

namespace bench {

// The year with most entries (the latest of equals).
inline int AnoMaisMovimentado(QSqlDatabase db)
{
    return ValorSQL(db, QStringLiteral("SELECT CAST(strftime('%Y', lancamento) AS INTEGER) AS ano "
                                       "FROM lancamentos GROUP BY ano ORDER BY COUNT(*) DESC, ano "
                                       "DESC LIMIT 1"))
        .toInt();
}

// Registers a report's measure as "<titulo>/<medida>" beside its bare read as "<titulo>/sql",
// both timed in milliseconds.
template <typename Mede, typename Bruto>
void RegistraComLeitura(const std::string& titulo, const std::string& medida, Mede mede,
                        Bruto bruto)
{
    benchmark::RegisterBenchmark((titulo + "/" + medida).c_str(), mede)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((titulo + "/sql").c_str(), bruto)->Unit(benchmark::kMillisecond);
}

// Opens the connection `conexao` on a new file, builds the company, runs `prepara` and the
// benchmarks `registra` adds, and prints the ratios of `nomes` (read after the run). `envolve`,
// when given, is handed the run and calls it, so what the measures need can live around it.
// The program's exit code.
inline int Executa(int argc, char** argv, const QString& conexao,
                   const std::function<void()>& prepara, const std::function<void()>& registra,
                   const QStringList& nomes,
                   const std::function<void(const std::function<void()>&)>& envolve = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        QTemporaryDir pasta;
        AbreConexao(QStringLiteral("Mode=LOCAL;Dbq=") +
                        pasta.filePath(conexao + QStringLiteral(".db")),
                    conexao);
        {
            const QSqlDatabase db = QSqlDatabase::database(conexao, false);
            AtualizaEsquema(db);
            GeraEmpresa(db);
        }
        prepara();
        registra();
        const std::function<void()> corre = [&nomes] {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            ImprimeRazoes(nomes);
        };
        if (envolve)
            envolve(corre);
        else
            corre();
        FechaConexao(conexao);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace bench
