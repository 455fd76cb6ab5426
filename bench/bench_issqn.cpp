// The ISSQN books on a year of 100,000 invoice items (SQLite): the taxpayer's book and the
// adjustment table of the year, each read into its model with its first page drawn, against the
// bare SQL read of the same tax rows. Prints each book's ratio to its bare read; the goal is
// under one second.

#include "AnoNotasBench.h"
#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "fiscalbooks/issqn/ModelosISSQN.h"

namespace {

const QString Conexao = QStringLiteral("bench_issqn");
const PedidoISSQN Pedido{bench::EmpresaNotas, bench::EstabelecimentoNotas,
                         QDate(bench::AnoDasNotas, 1, 1), QDate(bench::AnoDasNotas, 12, 31)};

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

void Contribuinte(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("livro do contribuinte"), [] {
        const ModeloLivroISSQN modelo({}, LeLivroISSQN(Db(), Pedido, LivroISSQN::Contribuinte),
                                      LivroISSQN::Contribuinte);
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 1, Destino::Previa));
    });
}

void Ajuste(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("quadro de ajuste"), [] {
        const ModeloQuadroAjusteISSQN modelo({}, LeQuadroAjusteISSQN(Db(), Pedido));
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 1, Destino::Previa));
    });
}

void Bruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("issqn bruto"), [] {
        bench::LeituraBruta(
            Db(),
            QStringLiteral("SELECT n.DtEntrada, n.NrDoc, t.VlBaseCalculo, t.VlAliquota FROM "
                           "CLFNFItensTrib t JOIN CLFNotasFiscais n ON n.CdDoc = t.CdDoc WHERE "
                           "n.CodEmpresa = ? AND n.CdPessoa = ? AND n.IndicadorES = 'S' AND "
                           "t.CdTributo = 'ISSQN' AND n.DtEmissao >= ? AND n.DtEmissao <= ? "
                           "ORDER BY n.DtEntrada"),
            {Pedido.empresa, Pedido.estabelecimento, Pedido.inicio.toString(Qt::ISODate),
             Pedido.fim.toString(Qt::ISODate)},
            [](const QSqlQuery& q) { return q.value(2).toDouble(); });
    });
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Executa(
        argc, argv, Conexao,
        [] {
            ExecutaSQL(Db(), QStringLiteral("DELETE FROM lancamentos"));
            bench::GeraAnoNotas(Db(), QStringLiteral("SS"));
            ExecutaSQL(Db(), QStringLiteral("UPDATE CLFNotasFiscais SET SituacaoNota = 'Ativa'"));
        },
        [] {
            bench::RegistraComLeitura("LivroISSQNContribuinte", "modelo+pagina", &Contribuinte,
                                      &Bruto);
            bench::RegistraComLeitura("QuadroAjusteISSQN", "modelo+pagina", &Ajuste, &Bruto);
        },
        {QStringLiteral("livro do contribuinte"), QStringLiteral("quadro de ajuste")});
}
