// The digital journal of the busiest year of the benchmarks' company, its entries in the
// presumed-profit books and its accounts linked to the referential chart, against the bare SQL
// read of the year's entries. Prints the ratio.

#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "declarations/sped/contabil/GeraEcd.h"

#include <benchmark/benchmark.h>

namespace {

// GeraEcd is timed over one calendar year, and a plain scan of the same year's LP entries gives
// the figure it is compared with. Setup fills the tables through Prepara and then stores the year
// in anoMaisMovimentado, which both measurements read when they run. Generation failures are
// reported through the benchmark state, so a faulty file does not pass as a valid timing.
const QString Conexao = QStringLiteral("bench_ecd");
int anoMaisMovimentado = 2024;

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

void MedeEcd(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("ECD do ano"), [&state] {
        PedidoEcd p;
        p.empresa = bench::Empresa;
        p.inicio = QDate(anoMaisMovimentado, 1, 1);
        p.fim = QDate(anoMaisMovimentado, 12, 31);
        p.numeroLivro = QStringLiteral("1");
        // Pinned to the period's last day, so the request does not vary with the day the benchmark
        // runs.
        p.hoje = p.fim;
        const EscritorArquivo e = GeraEcd(Db(), p);
        // SkipWithError marks the run as failed but does not leave the lambda, so the line count
        // below is still taken.
        if (e.temFalhas())
            state.SkipWithError(qPrintable(TextoFalhasArquivo(e.falhas())));
        benchmark::DoNotOptimize(e.totalLinhas());
    });
}

void EcdBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("ECD do ano bruto"), [] {
        bench::LeituraBruta(
            Db(),
            QStringLiteral("SELECT codigo, lancamento, codcdebito, codccredito, valor, historico "
                           "FROM lancamentos WHERE codempresa = ? AND LP = 1 AND lancamento >= ? "
                           "AND lancamento <= ?"),
            {bench::Empresa, QDate(anoMaisMovimentado, 1, 1).toString(Qt::ISODate),
             QDate(anoMaisMovimentado, 12, 31).toString(Qt::ISODate)},
            [](const QSqlQuery& q) {
                // Taking the text's size forces the history column to be converted too. A value of
                // 100.5, debit account 5 and a ten-character history give 115.5.
                return q.value(4).toDouble() + q.value(2).toInt() + q.value(5).toString().size();
            });
    });
}

// The company in the presumed-profit books, its accounts linked to the referential chart, a
// representative and the accountant who signs the file.
void Prepara()
{
    // EcdBruto filters on LP = 1, so the entries have to be in those books before anything is
    // measured.
    bench::PassaParaLucroPresumido(Db());
    // Each selected account gets one link, all to the same referential code. The OR also brings in
    // account 5 whichever company it belongs to, and the link keeps that account's own codempresa.
    ExecutaSQL(Db(),
               QStringLiteral("INSERT INTO RefPlanos (CodPlanoLPSS, NivelRef, CodEmpresa) SELECT "
                              "codigo, '1.01.01.01.01', codempresa FROM planoLPSS WHERE "
                              "codempresa = ? OR codigo = 5"),
               {bench::Empresa});
    ExecutaSQL(Db(),
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, cnpj, "
                              "codmuniibge, data_registro) VALUES (?, 'EMPRESA', "
                              "'11222333000181', '4205407', ?)"),
               {bench::Empresa, QDate(2015, 1, 1).toString(Qt::ISODate)});
    ExecutaSQL(Db(),
               QStringLiteral("INSERT INTO representante (codigo_empresa, nome, CertDigital, "
                              "RespLegal) VALUES (?, 'SOCIO', '12345678901', 1)"),
               {bench::Empresa});
    // With no WHERE this changes every accountant row, and it does nothing if the table is empty,
    // so a row must already exist.
    ExecutaSQL(Db(), QStringLiteral("UPDATE contabilista SET nome = 'CONTADOR', cpf = "
                                    "'98765432100', crc = '1SC012345', crcuf = 'SC'"));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Executa(
        argc, argv, Conexao,
        [] {
            // Runs before the year is chosen, so the busiest year is computed on the entries as
            // they will be measured.
            Prepara();
            anoMaisMovimentado = bench::AnoMaisMovimentado(Db());
        },
        [] { bench::RegistraComLeitura("EcdAnoMaisMovimentado", "arquivo", &MedeEcd, &EcdBruto); },
        {QStringLiteral("ECD do ano")});
}
