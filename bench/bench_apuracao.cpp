// The ICMS assessment book P9 and its summary of a year of 100,000 invoice items: the book's
// model (the ICMS rows read, laid into lines and totals) with its first page drawn, and the
// summary computed with its sheet drawn, each against the bare SQL read of the same rows.
// SQLite, and PostgreSQL when QUILLON_TEST_PG names a server. Prints the ratios; the goal is a
// first page in under one second.

#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "LivroFiscalBench.h"
#include "PostgresBench.h"
#include "core/banco/Estatisticas.h"
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "fiscalbooks/resumo/PaginaResumo.h"

#include <benchmark/benchmark.h>

namespace {

ParametrosLivro Ano()
{
    return bench::AnoDoLivro(QStringLiteral("P9"));
}

// The bare read of the year's ICMS rows; codigo1 keeps only base code 1 (the summary's rows).
void LeituraIcms(QSqlDatabase db, bool codigo1)
{
    const ParametrosLivro p = Ano();
    bench::LeituraBruta(
        db,
        QStringLiteral("SELECT t.VlBaseCalculo, t.VlReduce, t.VlAliquota, t.CdIndicadorBase, "
                       "n.IndicadorES, n.DtEntrada FROM CLFNotasFiscais n JOIN CLFNFItensTrib "
                       "t ON t.CdDoc = n.CdDoc WHERE n.CodEmpresa = ? AND n.CdPessoa = ? AND "
                       "n.DtEmissao >= ? AND n.DtEmissao <= ? AND t.CdTributo = 'ICMS'%1")
            .arg(codigo1 ? QStringLiteral(" AND t.CdIndicadorBase = '1'") : QString()),
        {p.empresa, p.estabelecimento, p.inicio().toString(Qt::ISODate),
         p.fim().toString(Qt::ISODate)},
        [](const QSqlQuery& q) { return q.value(0).toDouble(); });
}

void LivroPrimeiraPagina(QSqlDatabase db)
{
    const ParametrosLivro p = Ano();
    LeituraApuracao leitura =
        LeApuracao(db, *DefinicaoApuracaoPorModelo(p.modelo), p, RegimeNotas::LP);
    const ImpressaoApuracao livro(std::move(leitura.livro), {}, 1);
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
// statistics taken; on PostgreSQL vacuumed, as autovacuum leaves it), and registers its four
// measures, named after `motor`. The names of the two measures whose ratios are printed.
QStringList PreparaMotor(const QString& conexao, const QString& motor)
{
    QSqlDatabase db = QSqlDatabase::database(conexao, false);
    const bench::AnoNotas ano = bench::GeraAnoNotas(db, QStringLiteral("LP"));
    if (MotorDe(db) == Motor::SQLite)
        AtualizaEstatisticas(db);
    else
        ExecutaSQL(db, QStringLiteral("VACUUM ANALYZE"));
    std::printf("%s: %d notas, %d itens, %d linhas de tributo\n", qPrintable(motor), ano.notas,
                ano.itens, ano.tributos);
    const QString livro = QStringLiteral("livro P9 ") + motor;
    const QString resumo = QStringLiteral("resumo P9 ") + motor;
    const std::string sufixo = (QStringLiteral("/") + motor).toStdString();
    const auto mede = [conexao](const QString& nome, void (*passo)(QSqlDatabase)) {
        return [conexao, nome, passo](benchmark::State& state) {
            bench::Mede(state, nome, [&] { passo(QSqlDatabase::database(conexao, false)); });
        };
    };
    const auto livroBruto = [](QSqlDatabase d) { LeituraIcms(d, false); };
    const auto resumoBruto = [](QSqlDatabase d) { LeituraIcms(d, true); };
    bench::RegistraComLeitura("ApuracaoP9Ano" + sufixo, "modelo+pagina",
                              mede(livro, &LivroPrimeiraPagina),
                              mede(livro + QStringLiteral(" bruto"), +livroBruto));
    bench::RegistraComLeitura("ResumoP9Ano" + sufixo, "calculo+pagina", mede(resumo, &ResumoPagina),
                              mede(resumo + QStringLiteral(" bruto"), +resumoBruto));
    return {livro, resumo};
}

} // namespace

int main(int argc, char** argv)
{
    const QString conexao = QStringLiteral("bench_apuracao");
    const QString pg = QStringLiteral("bench_apuracao_pg");
    QStringList nomes;
    return bench::Executa(
        argc, argv, conexao, [&] { nomes << PreparaMotor(conexao, QStringLiteral("SQLite")); },
        [] {}, nomes,
        [&](const std::function<void()>& corre) {
            // PostgreSQL's database lives through the run and is dropped after it.
            bool comPostgres = false;
            bench::NoPostgreSQLDeTeste(QStringLiteral("quillon_bench_apuracao_"),
                                       [&](const QString& stringConexao) {
                                           // The year of notes alone: the ordinary books' entries
                                           // are not read here.
                                           AtualizaEsquema(AbreConexao(stringConexao, pg));
                                           nomes << PreparaMotor(pg, QStringLiteral("PostgreSQL"));
                                           corre();
                                           FechaConexao(pg);
                                           comPostgres = true;
                                       });
            if (!comPostgres)
                corre();
        });
}
