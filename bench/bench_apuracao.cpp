// The ICMS assessment book P9 and its summary of a year of 100,000 invoice items (SQLite): the
// book's model (the ICMS rows read, laid into lines and totals) with its first page drawn, and
// the summary computed with its sheet drawn, each against the bare SQL read of the same rows.
// Prints the ratios; the goal is a first page in under one second.

#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "LivroFiscalBench.h"
#include "apuracao/PaginaApuracao.h"
#include "banco/Estatisticas.h"
#include "resumo/PaginaResumo.h"

#include <benchmark/benchmark.h>

namespace {

const QString Conexao = QStringLiteral("bench_apuracao");

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

ParametrosLivro Ano()
{
    return bench::AnoDoLivro(QStringLiteral("P9"));
}

// The bare read of the year's ICMS rows; codigo1 keeps only base code 1 (the summary's rows).
void LeituraIcms(bool codigo1)
{
    const ParametrosLivro p = Ano();
    bench::LeituraBruta(
        Db(),
        QStringLiteral("SELECT t.VlBaseCalculo, t.VlReduce, t.VlAliquota, t.CdIndicadorBase, "
                       "n.IndicadorES, n.DtEntrada FROM CLFNotasFiscais n JOIN CLFNFItensTrib "
                       "t ON t.CdDoc = n.CdDoc WHERE n.CodEmpresa = ? AND n.CdPessoa = ? AND "
                       "n.DtEmissao >= ? AND n.DtEmissao <= ? AND t.CdTributo = 'ICMS'%1")
            .arg(codigo1 ? QStringLiteral(" AND t.CdIndicadorBase = '1'") : QString()),
        {p.empresa, p.estabelecimento, p.inicio().toString(Qt::ISODate),
         p.fim().toString(Qt::ISODate)},
        [](const QSqlQuery& q) { return q.value(0).toDouble(); });
}

void LivroPrimeiraPagina(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("livro P9"), [] {
        const ParametrosLivro p = Ano();
        LeituraApuracao leitura =
            LeApuracao(Db(), *DefinicaoApuracaoPorModelo(p.modelo), p, RegimeNotas::LP);
        const ImpressaoApuracao livro(std::move(leitura.livro), {}, 1);
        benchmark::DoNotOptimize(DesenhaPagina(livro, 1, Destino::Previa));
    });
}

void LivroBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("livro P9 bruto"), [] { LeituraIcms(false); });
}

void ResumoPagina(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("resumo P9"), [] {
        const ParametrosLivro p = Ano();
        ValoresResumo v;
        v.empresa = p.empresa;
        v.estabelecimento = p.estabelecimento;
        v.dataInicial = p.dataInicial;
        v.dataFinal = p.dataFinal;
        ResumoCalculado r = CalculaResumo(v, LeImpostosResumo(Db(), v, QStringLiteral("ICMS")));
        const ImpressaoResumo resumo(QString(), v, std::move(r), {});
        benchmark::DoNotOptimize(DesenhaPagina(resumo, 1, Destino::Previa));
    });
}

void ResumoBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("resumo P9 bruto"), [] { LeituraIcms(true); });
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Executa(
        argc, argv, Conexao,
        [] {
            const bench::AnoNotas ano = bench::GeraAnoNotas(Db(), QStringLiteral("LP"));
            AtualizaEstatisticas(Db());
            std::printf("%d notas, %d itens, %d linhas de tributo\n", ano.notas, ano.itens,
                        ano.tributos);
        },
        [] {
            bench::RegistraComLeitura("ApuracaoP9Ano", "modelo+pagina", &LivroPrimeiraPagina,
                                      &LivroBruto);
            bench::RegistraComLeitura("ResumoP9Ano", "calculo+pagina", &ResumoPagina, &ResumoBruto);
        },
        {QStringLiteral("livro P9"), QStringLiteral("resumo P9")});
}
