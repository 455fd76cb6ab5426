// The simplified registers on a year of 100,000 invoice items (SQLite): the annual register of
// entries of the year and the register of entries of one month filtered by state, each read
// into its model with its first list page drawn, against the bare SQL read of the same rows.
// Prints each book's ratio to its bare read; the goal is under one second.

#include "AnoNotasBench.h"
#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "core/banco/Conexao.h"
#include "fiscalbooks/simplificado/ModeloRegSimplificado.h"

namespace {

const QString Conexao = QStringLiteral("bench_regsimplificado");
const QDate InicioAno(bench::AnoDasNotas, 1, 1);
const QDate FimAno(bench::AnoDasNotas, 12, 31);
const QDate InicioMes(bench::AnoDasNotas, 3, 1);
const QDate FimMes(bench::AnoDasNotas, 3, 31);

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

void Livro(bool anual, const QDate& inicio, const QDate& fim, const QString& uf)
{
    DefinicaoRegSimplificado d;
    d.anual = anual;
    const LivroRegSimplificado livro =
        MontaLivroRegSimplificado(Db(), bench::EmpresaNotas, d, inicio, fim, uf, {}, 1);
    const ModeloRegSimplificado modelo(
        d, livro, DadosTermoRegSimplificado(Db(), bench::EmpresaNotas, d, livro));
    benchmark::DoNotOptimize(DesenhaPagina(modelo, 2, Destino::Previa));
}

void Anual(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("registro anual"),
                [] { Livro(true, InicioAno, FimAno, {}); });
}

void AnualBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("registro anual bruto"), [] {
        bench::LeituraBruta(
            Db(),
            QStringLiteral("SELECT lancamento, no_doc, serie, fornecedor, cfop, valor FROM "
                           "lancamentos WHERE codempresa = ? AND lancamento >= ? AND "
                           "lancamento <= ? AND SUBSTR(cfop, 1, 1) IN ('1', '2', '3') "
                           "ORDER BY lancamento, codigo"),
            {bench::EmpresaNotas, InicioAno.toString(Qt::ISODate), FimAno.toString(Qt::ISODate)},
            [](const QSqlQuery& q) { return q.value(5).toDouble(); });
    });
}

void MesPorEstado(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("registro do mes por estado"),
                [] { Livro(false, InicioMes, FimMes, QStringLiteral("SC")); });
}

void MesPorEstadoBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("registro do mes por estado bruto"), [] {
        bench::LeituraBruta(
            Db(),
            QStringLiteral("SELECT l.lancamento, l.no_doc, l.serie, l.fornecedor, l.cfop, "
                           "l.valor FROM lancamentos l JOIN CLFNotasFiscais n ON "
                           "n.CodNotaSS_LP = l.codigo JOIN CGePessoa p ON p.CdPessoa = "
                           "n.Emitente WHERE l.codempresa = ? AND l.lancamento >= ? AND "
                           "l.lancamento <= ? AND SUBSTR(l.cfop, 1, 1) IN ('1', '2', '3') AND "
                           "p.CdUF = 'SC' ORDER BY l.lancamento, l.codigo"),
            {bench::EmpresaNotas, InicioMes.toString(Qt::ISODate), FimMes.toString(Qt::ISODate)},
            [](const QSqlQuery& q) { return q.value(5).toDouble(); });
    });
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Executa(
        argc, argv, Conexao,
        [] {
            // The year of notes numbers its entries from 1: the run's own company's entries go.
            ExecutaSQL(Db(), QStringLiteral("DELETE FROM lancamentos"));
            bench::GeraAnoNotas(Db(), QStringLiteral("SS"));
        },
        [] {
            bench::RegistraComLeitura("RegistroEntradasAnual", "modelo+pagina", &Anual,
                                      &AnualBruto);
            bench::RegistraComLeitura("RegistroEntradasMesPorEstado", "modelo+pagina",
                                      &MesPorEstado, &MesPorEstadoBruto);
        },
        {QStringLiteral("registro anual"), QStringLiteral("registro do mes por estado")});
}
