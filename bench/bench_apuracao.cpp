// The ICMS assessment book P9 and its summary of a year of 100,000 invoice items: the book's
// model (the ICMS rows read, laid into lines and totals) with its first page drawn, and the
// summary computed with its sheet drawn, each against the bare read of the same rows through the
// engine's own library, in alternating rounds. SQLite, and PostgreSQL when QUILLON_TEST_PG names
// a server. Prints the medians and the median ratios with the machine's load; the goal is 2 times
// the bare read.

#include "LivroFiscalBench.h"
#include "PostgresBench.h"
#include "TurnosBench.h"
#include "core/banco/Conexao.h"
#include "core/banco/Esquema.h"
#include "core/banco/Estatisticas.h"
#include "core/banco/LeituraDireta.h"
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "fiscalbooks/leitura/LinhasCompletadas.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"
#include "fiscalbooks/resumo/PaginaResumo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace {

ParametrosLivro Ano()
{
    return bench::AnoDoLivro(QStringLiteral("P9"));
}

// The bare read of the year's ICMS rows through the engine's own library, column by column;
// codigo1 keeps only base code 1 (the summary's rows).
void LeituraIcms(QSqlDatabase db, bool codigo1)
{
    const ParametrosLivro p = Ano();
    double soma = 0;
    PercorreLeitura(
        db,
        QStringLiteral("SELECT t.VlBaseCalculo, t.VlReduce, t.VlAliquota, t.CdIndicadorBase, "
                       "n.IndicadorES, n.DtEntrada FROM CLFNotasFiscais n JOIN CLFNFItensTrib "
                       "t ON t.CdDoc = n.CdDoc WHERE n.CodEmpresa = ? AND n.CdPessoa = ? AND "
                       "n.DtEmissao >= ? AND n.DtEmissao <= ? AND t.CdTributo = 'ICMS'%1")
            .arg(codigo1 ? QStringLiteral(" AND t.CdIndicadorBase = '1'") : QString()),
        {p.empresa, p.estabelecimento, p.inicio().toString(Qt::ISODate),
         p.fim().toString(Qt::ISODate)},
        [&soma](const LinhaLida& l) {
            soma += l.real(0) - l.real(1) + l.real(2) + double(l.bytes(3).size()) +
                    double(l.bytes(4).size()) + double(l.bytes(5).size());
        });
    benchmark::DoNotOptimize(soma);
}

void LivroPrimeiraPagina(QSqlDatabase db)
{
    const ParametrosLivro p = Ano();
    LeituraApuracao leitura =
        LeApuracao(db, *DefinicaoApuracaoPorModelo(p.modelo), p, RegimeNotas::LP);
    const ImpressaoApuracao livro(std::move(leitura.livro), {}, 1);
    benchmark::DoNotOptimize(DesenhaPagina(livro, 1, Destino::Previa));
}

// The book's filter, as LeApuracao makes it.
FiltroLivroFiscal FiltroDoLivro()
{
    const ParametrosLivro p = Ano();
    FiltroLivroFiscal f;
    f.empresa = p.empresa;
    f.estabelecimento = p.estabelecimento;
    f.inicio = p.inicio();
    f.fim = p.fim();
    f.regime = RegimeNotas::LP;
    f.tributos = {DefinicaoApuracaoPorModelo(p.modelo)->tributo};
    f.pessoas = false;
    f.extras = false;
    f.documento = false;
    return f;
}

// Where the book's time goes: its reads with the rows paired and formed, and nothing kept.
void SoLeituras(QSqlDatabase db)
{
    qint64 linhas = 0;
    PercorreLinhasFiscais(db, FiltroDoLivro(), [&linhas](const LinhaFiscal&) { ++linhas; });
    benchmark::DoNotOptimize(linhas);
}

// And the book made of rows already read, in the books' order: its lines, totals and first page.
void SoTratamento(const QList<LinhaFiscal>& lidas)
{
    const ImpressaoApuracao livro(MontaApuracao(*DefinicaoApuracaoPorModelo(Ano().modelo), lidas),
                                  {}, 1);
    benchmark::DoNotOptimize(DesenhaPagina(livro, 1, Destino::Previa));
}

void ResumoPagina(QSqlDatabase db)
{
    const ParametrosLivro p = Ano();
    ValoresResumo v;
    v.empresa = p.empresa;
    v.estabelecimento = p.estabelecimento;
    v.dataInicial = p.dataInicial;
    v.dataFinal = p.dataFinal;
    ResumoCalculado r = CalculaResumo(v, LeImpostosResumo(db, v, QStringLiteral("ICMS")));
    const ImpressaoResumo resumo(QString(), v, std::move(r), {});
    benchmark::DoNotOptimize(DesenhaPagina(resumo, 1, Destino::Previa));
}

// Writes the year on the open connection `conexao`, left as a database at rest (its
// statistics taken; on PostgreSQL vacuumed, as autovacuum leaves it), and measures the book and
// the summary, each against its bare read in alternating rounds.
void MedeMotor(const QString& conexao, const QString& motor)
{
    QSqlDatabase db = QSqlDatabase::database(conexao, false);
    const bench::AnoNotas ano = bench::GeraAnoNotas(db, QStringLiteral("LP"));
    if (MotorDe(db) == Motor::SQLite)
        AtualizaEstatisticas(db);
    else
        ExecutaSQL(db, QStringLiteral("VACUUM ANALYZE"));
    std::printf("%s: %d notas, %d itens, %d linhas de tributo\n", qPrintable(motor), ano.notas,
                ano.itens, ano.tributos);
    // QUILLON_BENCH_FORMA "atualizado": the year as a release before the kept rows saved it,
    // brought up to date (its notes listed), whose first read keeps every note's rows (counted by
    // itself, before the turns); "novo" (the default) as this release saves it.
    if (qgetenv("QUILLON_BENCH_FORMA") == "atualizado") {
        ExecutaSQL(db, QStringLiteral("UPDATE CLFNotasFiscais SET LinhasLivro = NULL, "
                                      "VlContabilRepartido = NULL"));
        ExecutaSQL(db, QStringLiteral("DROP TABLE NotasSemLinhasLivro"));
        // Only the migration that lists the notes without their kept rows runs again: the later
        // ones found their work done when the year was written.
        ExecutaSQL(db, QStringLiteral("DELETE FROM versoesesquema WHERE versao = 1750"));
        AtualizaEsquema(db);
        QElapsedTimer relogio;
        relogio.start();
        bench::ContaAParte("primeira leitura do ano atualizado",
                           [&db] { CompletaLinhasGuardadas(db, Ano().empresa); });
        std::printf("%s: ano atualizado, linhas guardadas de %lld notas na primeira leitura em "
                    "%.0f ms\n",
                    qPrintable(motor),
                    ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM CLFNotasFiscais WHERE "
                                                "LinhasLivro IS NOT NULL"))
                        .toLongLong(),
                    relogio.nsecsElapsed() / 1e6);
    }
    // On PostgreSQL each side's rounds also count the server's CPU for their statements.
    const bench::CpuDoServidor servidor =
        MotorDe(db) == Motor::PostgreSQL
            ? bench::CpuDoServidor([&db] { return bench::CpuDoServidorMs(db); })
            : bench::CpuDoServidor();
    const auto passo = [&db](const std::function<void(QSqlDatabase)>& f) {
        return [&db, f] {
            const bench::CpuDoTrecho cpu;
            f(db);
            cpu.fim();
            return -1.0;
        };
    };
    bench::ImprimeTurnos(motor, "livro P9 do ano (modelo e primeira página)",
                         "leitura bruta (biblioteca do motor)",
                         bench::EmTurnos(passo([](QSqlDatabase d) { LeituraIcms(d, false); }),
                                         passo(&LivroPrimeiraPagina), servidor),
                         "2");
    // Where the book's time goes, each part against the same bare read.
    const QList<LinhaFiscal> lidas = LeLinhasFiscais(db, FiltroDoLivro()).linhas;
    bench::ImprimeTurnos(motor, "  dele, as leituras (linhas formadas, nada guardado)",
                         "leitura bruta (biblioteca do motor)",
                         bench::EmTurnos(passo([](QSqlDatabase d) { LeituraIcms(d, false); }),
                                         passo(&SoLeituras), servidor),
                         "-");
    bench::ImprimeTurnos(motor, "  dele, o tratamento (linhas já lidas)",
                         "leitura bruta (biblioteca do motor)",
                         bench::EmTurnos(passo([](QSqlDatabase d) { LeituraIcms(d, false); }),
                                         [&lidas] {
                                             SoTratamento(lidas);
                                             return -1.0;
                                         }),
                         "-");
    bench::ImprimeTurnos(motor, "resumo P9 do ano (cálculo e folha)",
                         "leitura bruta (biblioteca do motor)",
                         bench::EmTurnos(passo([](QSqlDatabase d) { LeituraIcms(d, true); }),
                                         passo(&ResumoPagina), servidor),
                         "2");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        if (bench::Pedido("QUILLON_BENCH_MOTOR", "sqlite")) {
            QTemporaryDir pasta;
            const QString conexao = QStringLiteral("bench_apuracao");
            AtualizaEsquema(AbreConexao(QStringLiteral("Mode=LOCAL;Dbq=") +
                                            pasta.filePath(QStringLiteral("quillon.db")),
                                        conexao));
            MedeMotor(conexao, QStringLiteral("SQLite"));
            FechaConexao(conexao);
        }
        if (bench::Pedido("QUILLON_BENCH_MOTOR", "postgresql"))
            bench::NoPostgreSQLDeTeste(QStringLiteral("quillon_bench_apuracao_"),
                                       [](const QString& stringConexao) {
                                           const QString pg = QStringLiteral("bench_apuracao_pg");
                                           AtualizaEsquema(AbreConexao(stringConexao, pg));
                                           MedeMotor(pg, QStringLiteral("PostgreSQL"));
                                           FechaConexao(pg);
                                       });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
