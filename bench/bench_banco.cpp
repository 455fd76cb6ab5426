// The cost of the database layer against its floor, on each engine: rows inserted with
// InsereRegistro and read back with AbreRecordset, beside the same rows through a plain prepared
// QSqlQuery on the same connection. SQLite always; PostgreSQL when QUILLON_TEST_PG="host:port"
// names a server (user postgres, or QUILLON_TEST_PG_USER), on a scratch database dropped at the
// end.

#include "banco/Conexao.h"
#include "banco/ExecutaSQL.h"
#include "banco/Transacao.h"
#include "banco/mod_FuncsSQL.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

const QString TabelaLinhas = QStringLiteral("bench_linhas");

// One engine under test and the name of its connection.
struct Alvo {
    QString nome;
    QString conexao;
};

QSqlDatabase Conexao(const Alvo& m)
{
    return QSqlDatabase::database(m.conexao, false);
}

void Executa(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
}

void CriaTabela(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("CREATE TABLE ") + TabelaLinhas +
                       QStringLiteral(" (codigo INTEGER PRIMARY KEY, nome VARCHAR(60), "
                                      "valor DOUBLE PRECISION, data DATE, ativo BOOLEAN)"));
}

void EsvaziaTabela(QSqlDatabase db)
{
    Executa(db, (MotorDe(db) == Motor::SQLite ? QStringLiteral("DELETE FROM ")
                                              : QStringLiteral("TRUNCATE ")) +
                    TabelaLinhas);
}

QString Nome(int i)
{
    return QStringLiteral("CLIENTE DE TESTE %1").arg(i);
}

QDate Data(int i)
{
    return QDate(2024, 1, 1).addDays(i % 365);
}

// The layer: values as the forms hand them over, texts in the regional form.
void InsereCamada(QSqlDatabase db, int n)
{
    static const QStringList campos{QStringLiteral("codigo"), QStringLiteral("nome"),
                                    QStringLiteral("valor"), QStringLiteral("data"),
                                    QStringLiteral("ativo")};
    static const QStringList tipos{QStringLiteral("long"), QStringLiteral("string"),
                                   QStringLiteral("double"), QStringLiteral("date"),
                                   QStringLiteral("boolean")};
    Transacao t(db);
    for (int i = 1; i <= n; ++i)
        InsereRegistro(db, TabelaLinhas, campos,
                       {QString::number(i), Nome(i), QStringLiteral("%1,25").arg(i),
                        Data(i).toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("-1")},
                       tipos);
    t.confirma();
}

// The floor: one statement prepared once, typed values bound.
void InsercaoPreparada(QSqlDatabase db, int n)
{
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO ") + TabelaLinhas +
              QStringLiteral(" (codigo, nome, valor, data, ativo) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 1; i <= n; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, Nome(i));
        q.bindValue(2, i + 0.25);
        q.bindValue(3, sqlite ? QVariant(Data(i).toString(Qt::ISODate)) : QVariant(Data(i)));
        q.bindValue(4, true);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    db.commit();
}

void LeCamada(QSqlDatabase db, int n)
{
    Recordset rs;
    AbreRecordset(db, rs, TabelaLinhas, QStringLiteral("codigo, nome, valor, data, ativo"), {},
                  QStringLiteral("codigo"), {});
    int lidas = 0;
    for (; !rs.eof(); rs.moveNext(), ++lidas) {
        benchmark::DoNotOptimize(rs.field(QStringLiteral("codigo")));
        benchmark::DoNotOptimize(rs.text(QStringLiteral("nome")));
        benchmark::DoNotOptimize(rs.field(QStringLiteral("valor")));
        benchmark::DoNotOptimize(rs.field(QStringLiteral("data")));
        benchmark::DoNotOptimize(rs.field(QStringLiteral("ativo")));
    }
    if (lidas != n)
        throw std::runtime_error("wrong row count");
}

void LeituraPreparada(QSqlDatabase db, int n)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT codigo, nome, valor, data, ativo FROM ") + TabelaLinhas +
                QStringLiteral(" ORDER BY codigo")))
        throw std::runtime_error(q.lastError().text().toStdString());
    int lidas = 0;
    for (; q.next(); ++lidas)
        for (int c = 0; c < 5; ++c)
            benchmark::DoNotOptimize(q.value(c));
    if (lidas != n)
        throw std::runtime_error("wrong row count");
}

using Passo = std::function<void(QSqlDatabase, int)>;

// Each timed run starts from an empty table.
void Insercao(benchmark::State& estado, const Alvo& m, const Passo& insere)
{
    QSqlDatabase db = Conexao(m);
    const int n = int(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        EsvaziaTabela(db);
        estado.ResumeTiming();
        insere(db, n);
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}

// The table holds n rows, written once before the timed runs.
void Leitura(benchmark::State& estado, const Alvo& m, const Passo& le)
{
    QSqlDatabase db = Conexao(m);
    const int n = int(estado.range(0));
    EsvaziaTabela(db);
    InsercaoPreparada(db, n);
    for (auto _ : estado)
        le(db, n);
    estado.SetItemsProcessed(estado.iterations() * n);
}

void Registra(const Alvo& m)
{
    const std::string nome = m.nome.toStdString();
    const auto registra = [&](const std::string& titulo, auto funcao, Passo passo) {
        benchmark::RegisterBenchmark((titulo + "/" + nome).c_str(), funcao, m, passo)
            ->Arg(1000)
            ->Arg(10000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    registra("Insercao/InsereRegistro", Insercao, InsereCamada);
    registra("Insercao/QSqlQueryPreparada", Insercao, InsercaoPreparada);
    registra("Leitura/AbreRecordset", Leitura, LeCamada);
    registra("Leitura/QSqlQueryPreparada", Leitura, LeituraPreparada);
}

// The scratch PostgreSQL database: created at start, dropped at the end.
class BancoPostgreSQL {
public:
    BancoPostgreSQL(const QString& servidor, int porta, const QString& usuario)
        : servidor_(servidor), porta_(porta), usuario_(usuario),
          nome_(QStringLiteral("quillon_bench_%1").arg(QCoreApplication::applicationPid()))
    {
        Administra(QStringLiteral("DROP DATABASE IF EXISTS ") + nome_);
        Administra(QStringLiteral("CREATE DATABASE ") + nome_);
    }
    ~BancoPostgreSQL()
    {
        try {
            Administra(QStringLiteral("DROP DATABASE IF EXISTS ") + nome_);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
    BancoPostgreSQL(const BancoPostgreSQL&) = delete;
    BancoPostgreSQL& operator=(const BancoPostgreSQL&) = delete;

    QString stringConexao() const
    {
        ParametrosConexao p;
        p.motor = Motor::PostgreSQL;
        p.servidor = servidor_;
        p.porta = porta_;
        p.banco = nome_;
        p.usuario = usuario_;
        return MontaStringConexao(p);
    }

private:
    void Administra(const QString& comando) const
    {
        const QString conexao = QStringLiteral("bench_administracao");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conexao);
            db.setHostName(servidor_);
            db.setPort(porta_);
            db.setUserName(usuario_);
            db.setDatabaseName(QStringLiteral("postgres"));
            if (!db.open())
                throw std::runtime_error(db.lastError().text().toStdString());
            Executa(db, comando);
        }
        QSqlDatabase::removeDatabase(conexao);
    }

    QString servidor_;
    int porta_;
    QString usuario_;
    QString nome_;
};

Alvo Prepara(const QString& nome, const QString& stringConexao)
{
    const Alvo m{nome, QStringLiteral("bench_") + nome};
    CriaTabela(AbreConexao(stringConexao, m.conexao));
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    try {
        QTemporaryDir pasta;
        Registra(Prepara(QStringLiteral("SQLite"),
                         QStringLiteral("Mode=LOCAL;Dbq=") + pasta.filePath("bench.db")));

        std::unique_ptr<BancoPostgreSQL> pg;
        const QString servidor = qEnvironmentVariable("QUILLON_TEST_PG");
        if (!servidor.isEmpty()) {
            const int porta = servidor.section(u':', 1, 1).toInt();
            pg = std::make_unique<BancoPostgreSQL>(
                servidor.section(u':', 0, 0), porta > 0 ? porta : 5432,
                qEnvironmentVariable("QUILLON_TEST_PG_USER", QStringLiteral("postgres")));
            Registra(Prepara(QStringLiteral("PostgreSQL"), pg->stringConexao()));
        }

        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        for (const QString& nome : QSqlDatabase::connectionNames())
            FechaConexao(nome);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
