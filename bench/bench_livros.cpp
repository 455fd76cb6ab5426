// The books on a generated company of ten years and 50,000 entries (SQLite): the cash book of
// the ten years and the ledger of the busiest account with its account list, each computed
// into its model with its first data page drawn, against the bare SQL read of the same rows.
// Prints the plans SQLite chooses for the books' queries once a session has kept its statistics,
// and each book's ratio to its bare read; the goal is a first page in under one second.

#include "ExecucaoBench.h"
#include "LeituraBruta.h"
#include "books/caixa/ImpressaoLivroCaixa.h"
#include "books/caixa/LivroCaixa.h"
#include "books/razao/ImpressaoRazao.h"
#include "books/razao/RazaoConta.h"
#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using bench::Empresa;
using bench::Fim;
using bench::Inicio;
const QString Conexao = QStringLiteral("bench_livros");
const FiltroContas Filtro{QStringLiteral("p.SS = TRUE AND (p.codempresa = ? OR p.codempresa = 0)"),
                          {Empresa}};

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

const QString SqlCaixa = QStringLiteral(
    "SELECT l.codigo, l.lancamento, l.codcdebito, l.codccredito, l.valor, l.historico, "
    "l.fornecedor, l.no_doc, pd.N1, pd.N2, pd.N3, pd.N4, pd.N5, pd.descricao, pc.N1, pc.N2, "
    "pc.N3, pc.N4, pc.N5, pc.descricao FROM lancamentos l "
    "LEFT JOIN planoLPSS pd ON pd.codigo = l.codcdebito "
    "LEFT JOIN planoLPSS pc ON pc.codigo = l.codccredito "
    "WHERE l.codempresa = ? AND l.SS = 1 AND l.lancamento >= ? AND l.lancamento <= ? "
    "AND (l.codcdebito = 5 OR l.codccredito = 5) ORDER BY l.lancamento, l.codigo");
const QString SqlRazao =
    QStringLiteral("SELECT codigo, lancamento, codcdebito, valor, historico, fornecedor, no_doc "
                   "FROM lancamentos WHERE codempresa = ? AND lancamento >= ? AND "
                   "lancamento <= ? AND (codcdebito = ? OR codccredito = ?) AND SS = 1 "
                   "ORDER BY lancamento, codigo");

QVariantList ValoresCaixa()
{
    return {Empresa, Inicio.toString(Qt::ISODate), Fim.toString(Qt::ISODate)};
}

QVariantList ValoresRazao()
{
    return {Empresa, Inicio.toString(Qt::ISODate), Fim.toString(Qt::ISODate), 90001, 90001};
}

// Prints the plan SQLite chooses for a book's query. The entries must be reached through the
// per-account indexes (a SEARCH), never by a scan of the period.
void MostraPlano(const char* livro, const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(Db());
    q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    q.exec();
    std::printf("plano de %s:\n", livro);
    bool varre = false;
    while (q.next()) {
        const QString passo = q.value(3).toString();
        varre = varre || passo.startsWith(QStringLiteral("SCAN l"));
        std::printf("  %s\n", qPrintable(passo));
    }
    if (varre)
        std::printf("  VARRE OS LANÇAMENTOS\n");
}

// The same rows, read and walked without the books.
void LeituraBruta(const QString& sql, const QVariantList& valores)
{
    bench::LeituraBruta(Db(), sql, valores,
                        [](const QSqlQuery& q) { return q.value(0).toLongLong(); });
}

void CaixaPrimeiraPagina(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("caixa"), [] {
        const LivroCaixa livro =
            CalculaLivroCaixa(Db(), Empresa, QStringLiteral("SS"), Inicio, Fim, true);
        const ModeloLivroCaixa modelo(livro, QStringLiteral("P"), {}, QStringLiteral("E"), false);
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 2, Destino::Previa));
    });
}

void CaixaBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("caixa bruto"),
                [] { LeituraBruta(SqlCaixa, ValoresCaixa()); });
}

void RazaoPrimeiraPagina(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("razao"), [] {
        const QVector<ContaRazao> contas = ContasDoRazao(
            Db(), Empresa, QStringLiteral("SS"), Filtro, Inicio, Fim, MovimentoRazao::NoPeriodo);
        ContaRazao conta;
        for (const ContaRazao& c : contas)
            if (c.codigo == 90001)
                conta = c;
        const LinhasLivro linhas = LinhasRazao(Db(), Empresa, QStringLiteral("SS"), conta, Inicio,
                                               Fim, HistoricoEncerramento::Substitui);
        const ModeloRazao modelo(linhas, QStringLiteral("P"), conta.texto, QStringLiteral("E"));
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 1, Destino::Previa));
    });
}

void RazaoBruto(benchmark::State& state)
{
    bench::Mede(state, QStringLiteral("razao bruto"),
                [] { LeituraBruta(SqlRazao, ValoresRazao()); });
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Executa(
        argc, argv, Conexao,
        [] {
            // One session of the books, then a close, as a user's day ends: the close keeps the
            // statistics the next session plans with.
            LeituraBruta(SqlCaixa, ValoresCaixa());
            LeituraBruta(SqlRazao, ValoresRazao());
            const QString arquivo = QStringLiteral("Mode=LOCAL;Dbq=") + Db().databaseName();
            FechaConexao(Conexao);
            AbreConexao(arquivo, Conexao);
            MostraPlano("caixa", SqlCaixa, ValoresCaixa());
            MostraPlano("razão", SqlRazao, ValoresRazao());
        },
        [] {
            bench::RegistraComLeitura("LivroCaixa10Anos", "modelo+pagina", &CaixaPrimeiraPagina,
                                      &CaixaBruto);
            bench::RegistraComLeitura("RazaoContaMaisMovimentada", "contas+modelo+pagina",
                                      &RazaoPrimeiraPagina, &RazaoBruto);
        },
        {QStringLiteral("caixa"), QStringLiteral("razao")});
}
