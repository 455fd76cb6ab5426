// The register of entries P1 of a year of 100,000 invoice items (SQLite): the register's model
// (the fiscal rows read, laid into the P1 table, the pages planned) with its first half-page
// drawn, against the bare SQL read of the same tax rows and their notes. Prints the ratio; the
// goal is a first half-page in under one second.

#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "LivroFiscalBench.h"
#include "core/banco/Estatisticas.h"
#include "fiscalbooks/registros/LivroRegistro.h"

#include <benchmark/benchmark.h>

namespace {

const QString Conexao = QStringLiteral("bench_livros_fiscais");

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

ParametrosLivro Ano()
{
    return bench::AnoDoLivro(QStringLiteral("P1"));
}

void RegistroPrimeiraPagina(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("registro P1"), [] {
        const LivroRegistro livro = MontaLivroRegistro(Db(), Ano(), RegimeNotas::LP);
        benchmark::DoNotOptimize(DesenhaPagina(*livro.impressao, 1, Destino::Previa));
    });
}

void RegistroBruto(benchmark::State& state)
{
    const ParametrosLivro p = Ano();
    bench::Mede(state, QStringLiteral("registro P1 bruto"), [&p] {
        bench::LeituraBruta(
            Db(),
            QStringLiteral("SELECT t.VlBaseCalculo, t.CdTributo, t.CdIndicadorBase, n.NrDoc, "
                           "n.DtEntrada FROM CLFNotasFiscais n JOIN CLFNFItensTrib t ON "
                           "t.CdDoc = n.CdDoc WHERE n.CodEmpresa = ? AND n.CdPessoa = ? AND "
                           "n.DtEmissao >= ? AND n.DtEmissao <= ? AND n.IndicadorES = 'E' AND "
                           "n.LP = TRUE AND t.CdTributo <> 'ISSQN' ORDER BY n.DtEntrada"),
            {p.empresa, p.estabelecimento, p.inicio().toString(Qt::ISODate),
             p.fim().toString(Qt::ISODate)},
            [](const QSqlQuery& q) { return q.value(0).toDouble(); });
    });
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
            bench::RegistraComLeitura("RegistroEntradasP1Ano", "modelo+meia-pagina",
                                      &RegistroPrimeiraPagina, &RegistroBruto);
        },
        {QStringLiteral("registro P1")});
}
