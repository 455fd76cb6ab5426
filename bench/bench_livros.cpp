// The books on a generated company of ten years and 50,000 entries (SQLite): the cash book of
// the ten years and the ledger of the busiest account with its account list, each computed
// into its model with its first data page drawn, against the bare SQL read of the same rows.
// Prints the plans SQLite chooses for the books' queries once a session has kept its statistics,
// and each book's ratio to its bare read; the goal is a first page in under one second.

#include "banco/Conexao.h"
#include "banco/Esquema.h"
#include "banco/ExecutaSQL.h"
#include "banco/Transacao.h"
#include "caixa/ImpressaoLivroCaixa.h"
#include "caixa/LivroCaixa.h"
#include "razao/ImpressaoRazao.h"
#include "razao/RazaoConta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int Empresa = 901;
constexpr int Lancamentos = 50000;
const QDate Inicio(2015, 1, 1);
const QDate Fim(2024, 12, 31);
const QString Conexao = QStringLiteral("bench_livros");
const FiltroContas Filtro{QStringLiteral("p.SS = TRUE AND (p.codempresa = ? OR p.codempresa = 0)"),
                          {Empresa}};

QMap<QString, double> tempos;

QSqlDatabase Db()
{
    return QSqlDatabase::database(Conexao, false);
}

// 200 accounts of the company; account 5 (cash) and 90001 (the busiest) take most entries.
void GeraEmpresa(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM planoLPSS WHERE codigo = 5"));
    ExecutaSQL(db, QStringLiteral("INSERT INTO planoLPSS (codigo, codempresa, descricao, N1, N2, "
                                  "N3, N4, N5, SS) VALUES (5, 0, 'CAIXA', 1, 1, 1, 1, 1, TRUE)"));
    Transacao t(db);
    for (int i = 1; i <= 200; ++i)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO planoLPSS (codigo, codempresa, descricao, N1, N2, "
                                  "N3, N4, N5, SS) VALUES (?, ?, ?, 9, 1, 1, ?, ?, TRUE)"),
                   {90000 + i, Empresa, QStringLiteral("CONTA %1").arg(i), 1 + i / 50, i % 50 + 1});
    QRandomGenerator gerador(17);
    const int dias = int(Inicio.daysTo(Fim));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                             "codccredito, valor, historico, fornecedor, no_doc, SS) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    for (int i = 0; i < Lancamentos; ++i) {
        const int outra = 90002 + int(gerador.bounded(199));
        const int principal = gerador.bounded(10) < 4 ? 5 : 90001;
        const bool debito = gerador.bounded(2) == 0;
        q.addBindValue(Empresa);
        q.addBindValue(Inicio.addDays(gerador.bounded(dias + 1)).toString(Qt::ISODate));
        q.addBindValue(debito ? principal : outra);
        q.addBindValue(debito ? outra : principal);
        q.addBindValue(double(gerador.bounded(100000)) / 100.0);
        q.addBindValue(QStringLiteral("HISTORICO DO LANCAMENTO %1").arg(i));
        q.addBindValue(QStringLiteral("FORNECEDOR"));
        q.addBindValue(QString::number(i));
        q.exec();
    }
    t.confirma();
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
    QSqlQuery q(Db());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    q.exec();
    qint64 soma = 0;
    while (q.next())
        soma += q.value(0).toLongLong();
    benchmark::DoNotOptimize(soma);
}

void Mede(benchmark::State& state, const QString& nome, const std::function<void()>& passo)
{
    QElapsedTimer relogio;
    qint64 total = 0;
    for (auto _ : state) {
        relogio.start();
        passo();
        total += relogio.nsecsElapsed();
    }
    tempos[nome] = double(total) / double(state.iterations());
}

void CaixaPrimeiraPagina(benchmark::State& state)
{
    Mede(state, QStringLiteral("caixa"), [] {
        const LivroCaixa livro =
            CalculaLivroCaixa(Db(), Empresa, QStringLiteral("SS"), Inicio, Fim, true);
        const ModeloLivroCaixa modelo(livro, QStringLiteral("P"), {}, QStringLiteral("E"), false);
        benchmark::DoNotOptimize(DesenhaPagina(modelo, 2, Destino::Previa));
    });
}

void CaixaBruto(benchmark::State& state)
{
    Mede(state, QStringLiteral("caixa bruto"), [] { LeituraBruta(SqlCaixa, ValoresCaixa()); });
}

void RazaoPrimeiraPagina(benchmark::State& state)
{
    Mede(state, QStringLiteral("razao"), [] {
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
    Mede(state, QStringLiteral("razao bruto"), [] { LeituraBruta(SqlRazao, ValoresRazao()); });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        QTemporaryDir pasta;
        const QString arquivo = QStringLiteral("Mode=LOCAL;Dbq=") + pasta.filePath("livros.db");
        AbreConexao(arquivo, Conexao);
        GeraEmpresa(Db());
        // One session of the books, then a close, as a user's day ends: the close keeps the
        // statistics the next session plans with.
        LeituraBruta(SqlCaixa, ValoresCaixa());
        LeituraBruta(SqlRazao, ValoresRazao());
        FechaConexao(Conexao);
        AbreConexao(arquivo, Conexao);
        MostraPlano("caixa", SqlCaixa, ValoresCaixa());
        MostraPlano("razão", SqlRazao, ValoresRazao());
        benchmark::RegisterBenchmark("LivroCaixa10Anos/modelo+pagina", &CaixaPrimeiraPagina)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("LivroCaixa10Anos/sql", &CaixaBruto)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RazaoContaMaisMovimentada/contas+modelo+pagina",
                                     &RazaoPrimeiraPagina)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RazaoContaMaisMovimentada/sql", &RazaoBruto)
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        for (const QString& livro : {QStringLiteral("caixa"), QStringLiteral("razao")}) {
            const double modelo = tempos.value(livro);
            const double bruto = tempos.value(livro + QStringLiteral(" bruto"));
            if (bruto > 0)
                std::printf(
                    "%s: primeira página em %.0f ms, %.1f vezes a leitura SQL (%.0f ms)%s\n",
                    qPrintable(livro), modelo / 1e6, modelo / bruto, bruto / 1e6,
                    modelo < 1e9 ? "" : "  ACIMA DE 1 s");
        }
        FechaConexao(Conexao);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
