// The cost of the database layer against its floor, on each engine: rows inserted with
// InsereRegistro (values as text, and typed), changed with AtualizaRegistro and read back with
// AbreRecordset, beside the same rows through a plain prepared QSqlQuery on the same connection,
// with a company held, so every write passes the company's guard; the load of the reference rows
// that ship with the database, and the first start of a new database (schema and those rows).
// The layer against the plain statement runs first in alternating rounds (bench/TurnosBench.h),
// QUILLON_BENCH_LINHAS rows (10,000), beside the guard's own cost per statement;
// QUILLON_BENCH_SO_TURNOS=1 runs only those (for an instruction count under callgrind, which
// names each side's function: they are kept out of line).
// SQLite always; PostgreSQL when QUILLON_TEST_PG= "host:port" names a server (user postgres, or
// QUILLON_TEST_PG_USER), on scratch databases dropped at the end.

#include "core/banco/Conexao.h"
#include "core/banco/Esquema.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/ExisteTabela.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/programa/Programa.h"

#include "bench/TurnosBench.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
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

const QStringList& Campos()
{
    static const QStringList campos{QStringLiteral("codigo"), QStringLiteral("nome"),
                                    QStringLiteral("valor"), QStringLiteral("data"),
                                    QStringLiteral("ativo")};
    return campos;
}

// The rows to write, made before the timed runs: the texts a form holds (regional form) and the
// values the program holds, so each loop times the writing only.
struct Linhas {
    QVector<QStringList> textos;
    QVector<QVariantList> tipados;
};

const Linhas& LinhasDe(int n)
{
    static QHash<int, Linhas> feitas;
    Linhas& l = feitas[n];
    for (int i = int(l.textos.size()) + 1; i <= n; ++i) {
        l.textos.append({QString::number(i), Nome(i), QStringLiteral("%1,25").arg(i),
                         Data(i).toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("-1")});
        l.tipados.append({i, Nome(i), i + 0.25, Data(i), true});
    }
    return l;
}

// The layer: values as the forms hand them over, texts in the regional form.
[[gnu::noinline]] void InsereCamada(QSqlDatabase db, int n)
{
    static const QStringList tipos{QStringLiteral("long"), QStringLiteral("string"),
                                   QStringLiteral("double"), QStringLiteral("date"),
                                   QStringLiteral("boolean")};
    const Linhas& linhas = LinhasDe(n);
    Transacao t(db);
    for (int i = 0; i < n; ++i)
        InsereRegistro(db, TabelaLinhas, Campos(), linhas.textos[i], tipos);
    t.confirma();
}

// The layer's typed path: values as the program holds them.
[[gnu::noinline]] void InsereCamadaTipada(QSqlDatabase db, int n)
{
    const Linhas& linhas = LinhasDe(n);
    Transacao t(db);
    for (int i = 0; i < n; ++i)
        InsereRegistro(db, TabelaLinhas, Campos(), linhas.tipados[i]);
    t.confirma();
}

// The floor: one statement prepared once, typed values bound (dates as the engine stores them).
[[gnu::noinline]] void InsercaoPreparada(QSqlDatabase db, int n)
{
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    const Linhas& linhas = LinhasDe(n);
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO ") + TabelaLinhas +
              QStringLiteral(" (codigo, nome, valor, data, ativo) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < n; ++i) {
        const QVariantList& v = linhas.tipados[i];
        q.bindValue(0, v[0]);
        q.bindValue(1, v[1]);
        q.bindValue(2, v[2]);
        q.bindValue(3, sqlite ? QVariant(v[3].toDate().toString(Qt::ISODate)) : v[3]);
        q.bindValue(4, v[4]);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    db.commit();
}

[[gnu::noinline]] void LeCamada(QSqlDatabase db, int n)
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

// The floor of the read: the statement text AbreRecordset runs, forward-only as the layer runs
// it on both engines (on PostgreSQL the rows then come as the server sends them), each value
// taken once.
[[gnu::noinline]] void LeituraPreparada(QSqlDatabase db, int n)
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

// The changed rows' texts, as a form hands them over.
const QVector<QStringList>& Alteracoes(int n)
{
    static QVector<QStringList> feitas;
    for (int i = int(feitas.size()) + 1; i <= n; ++i)
        feitas.append({Nome(i) + QStringLiteral(" ALTERADO"), QStringLiteral("%1,75").arg(i)});
    return feitas;
}

// The layer's change of a row by its code, each in a transaction of the whole run, or each alone
// (outside any transaction, as a window's single save).
[[gnu::noinline]] void AtualizaCamada(QSqlDatabase db, int n, bool emTransacao)
{
    static const QStringList campos{QStringLiteral("nome"), QStringLiteral("valor")};
    static const QStringList tipos{QStringLiteral("string"), QStringLiteral("double")};
    const QVector<QStringList>& textos = Alteracoes(n);
    std::optional<Transacao> t;
    if (emTransacao)
        t.emplace(db);
    for (int i = 0; i < n; ++i)
        AtualizaRegistro(db, TabelaLinhas, QStringLiteral("codigo = ?"), campos, textos[i], tipos,
                         {i + 1});
    if (t)
        t->confirma();
}

[[gnu::noinline]] void AtualizacaoPreparada(QSqlDatabase db, int n, bool emTransacao)
{
    if (emTransacao)
        db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE ") + TabelaLinhas +
              QStringLiteral(" SET nome = ?, valor = ? WHERE codigo = ?"));
    for (int i = 0; i < n; ++i) {
        q.bindValue(0, Nome(i + 1) + QStringLiteral(" ALTERADO"));
        q.bindValue(1, i + 1.75);
        q.bindValue(2, i + 1);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    if (emTransacao)
        db.commit();
}

// Each row's change saved in a transaction of its own, as a window saves one document: the
// company's hold is proved at the transaction's first write and again at its commit.
[[gnu::noinline]] void SalvaCadaUmaCamada(QSqlDatabase db, int n)
{
    static const QStringList campos{QStringLiteral("nome"), QStringLiteral("valor")};
    static const QStringList tipos{QStringLiteral("string"), QStringLiteral("double")};
    const QVector<QStringList>& textos = Alteracoes(n);
    for (int i = 0; i < n; ++i) {
        Transacao t(db);
        AtualizaRegistro(db, TabelaLinhas, QStringLiteral("codigo = ?"), campos, textos[i], tipos,
                         {i + 1});
        t.confirma();
    }
}

[[gnu::noinline]] void SalvaCadaUmaPreparada(QSqlDatabase db, int n)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE ") + TabelaLinhas +
              QStringLiteral(" SET nome = ?, valor = ? WHERE codigo = ?"));
    for (int i = 0; i < n; ++i) {
        db.transaction();
        q.bindValue(0, Nome(i + 1) + QStringLiteral(" ALTERADO"));
        q.bindValue(1, i + 1.75);
        q.bindValue(2, i + 1);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
        db.commit();
    }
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
        LinhasDe(n);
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

// A database made for one run, dropped with this object.
class BancoDescartavel {
public:
    virtual ~BancoDescartavel() = default;
    virtual QString stringConexao() const = 0;
};

using FabricaBanco = std::function<std::unique_ptr<BancoDescartavel>()>;

class ArquivoSQLite : public BancoDescartavel {
public:
    QString stringConexao() const override
    {
        return QStringLiteral("Mode=LOCAL;Dbq=") + pasta_.filePath(QStringLiteral("quillon.db"));
    }

private:
    QTemporaryDir pasta_;
};

struct ServidorPostgreSQL {
    QString servidor;
    int porta = 5432;
    QString usuario;
};

// A scratch PostgreSQL database, created empty.
class BancoPostgreSQL : public BancoDescartavel {
public:
    BancoPostgreSQL(const ServidorPostgreSQL& servidor, const QString& sufixo)
        : servidor_(servidor), nome_(QStringLiteral("quillon_bench_%1%2")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(sufixo))
    {
        Administra(QStringLiteral("DROP DATABASE IF EXISTS ") + nome_);
        Administra(QStringLiteral("CREATE DATABASE ") + nome_);
    }
    ~BancoPostgreSQL() override
    {
        try {
            Administra(QStringLiteral("DROP DATABASE IF EXISTS ") + nome_);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
    BancoPostgreSQL(const BancoPostgreSQL&) = delete;
    BancoPostgreSQL& operator=(const BancoPostgreSQL&) = delete;

    QString stringConexao() const override
    {
        ParametrosConexao p;
        p.motor = Motor::PostgreSQL;
        p.servidor = servidor_.servidor;
        p.porta = servidor_.porta;
        p.banco = nome_;
        p.usuario = servidor_.usuario;
        return MontaStringConexao(p);
    }

private:
    void Administra(const QString& comando) const
    {
        const QString conexao = QStringLiteral("bench_administracao");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conexao);
            db.setHostName(servidor_.servidor);
            db.setPort(servidor_.porta);
            db.setUserName(servidor_.usuario);
            db.setDatabaseName(QStringLiteral("postgres"));
            if (!db.open())
                throw std::runtime_error(db.lastError().text().toStdString());
            Executa(db, comando);
        }
        QSqlDatabase::removeDatabase(conexao);
    }

    ServidorPostgreSQL servidor_;
    QString nome_;
};

// First start on a new database: the schema applied and the reference rows loaded.
void PrimeiraAbertura(benchmark::State& estado, const FabricaBanco& novo)
{
    const QString conexao = QStringLiteral("bench_primeira");
    for (auto _ : estado) {
        estado.PauseTiming();
        std::unique_ptr<BancoDescartavel> banco = novo();
        estado.ResumeTiming();
        AbreConexao(banco->stringConexao(), conexao);
        estado.PauseTiming();
        FechaConexao(conexao);
        banco.reset();
        estado.ResumeTiming();
    }
}

// The reference rows that ship with the database loaded again into their emptied tables (those
// a later migration keeps), in a transaction undone after each run.
void RecargaReferencia(benchmark::State& estado, const Alvo& m)
{
    QSqlDatabase db = Conexao(m);
    QVector<CargaReferencia> cargas = CargasReferencia();
    cargas.removeIf([&](const CargaReferencia& c) { return !ExisteTabela(db, c.tabela); });
    for (auto _ : estado) {
        estado.PauseTiming();
        {
            Transacao t(db);
            for (const CargaReferencia& c : cargas)
                Executa(db, QStringLiteral("DELETE FROM ") + c.tabela);
            estado.ResumeTiming();
            for (const CargaReferencia& c : cargas)
                CarregaCSV(db, c.tabela, c.arquivo);
            estado.PauseTiming();
        }
        estado.ResumeTiming();
    }
}

// Milliseconds of one step, what it needs prepared before by `prepara`.
double Cronometra(const std::function<void()>& prepara, const std::function<void()>& passo)
{
    prepara();
    QElapsedTimer relogio;
    relogio.start();
    const bench::CpuDoTrecho cpu;
    passo();
    cpu.fim();
    return relogio.nsecsElapsed() / 1e6;
}

// The company's guard alone: nanoseconds a write statement spends at the door, inside a
// transaction (proved at its first write) and outside one (proved once until the hold can
// change).
void ImprimeCustoDaGuarda(const Alvo& m, int n)
{
    QSqlDatabase db = Conexao(m);
    const QString sql = QStringLiteral("UPDATE ") + TabelaLinhas +
                        QStringLiteral(" SET valor = ? WHERE codigo = ?");
    const auto mede = [&] {
        AplicaRegraDeEscrita(db, sql);
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 0; i < n; ++i)
            AplicaRegraDeEscrita(db, sql);
        return double(relogio.nsecsElapsed()) / n;
    };
    double emTransacao = 0;
    {
        Transacao t(db);
        emTransacao = mede();
        t.confirma();
    }
    const double fora = mede();
    std::printf("%-10s  guarda da empresa por comando: %.0f ns em transação, %.0f ns fora de "
                "uma  carga %s\n",
                qPrintable(m.nome), emTransacao, fora,
                bench::CargaDaMaquina().trimmed().constData());
    std::fflush(stdout);
}

// The layer against the plain prepared statement in alternating rounds: insert (texts and
// typed values), update (in a transaction, each row alone, and each row in a transaction of its
// own) and read.
void MedeEmTurnos(const Alvo& m)
{
    QSqlDatabase db = Conexao(m);
    const int n = qEnvironmentVariableIntValue("QUILLON_BENCH_LINHAS") > 0
                      ? qEnvironmentVariableIntValue("QUILLON_BENCH_LINHAS")
                      : 10000;
    const int sozinhas = std::max(1, n / 10);
    LinhasDe(n);
    Alteracoes(n);
    const auto vazia = [&] { EsvaziaTabela(db); };
    const auto cheia = [&] {
        EsvaziaTabela(db);
        InsercaoPreparada(db, n);
    };
    const auto nada = [] {};
    const auto par = [&](const char* medida, const std::function<void()>& prepara,
                         const std::function<void()>& camada,
                         const std::function<void()>& preparada) {
        const bench::Turnos t = bench::EmTurnos([&] { return Cronometra(prepara, preparada); },
                                                [&] { return Cronometra(prepara, camada); });
        bench::ImprimeTurnos(m.nome, medida, "QSqlQuery preparada", t, "1,3");
    };
    const QByteArray linhas = QByteArray::number(n);
    par(("InsereRegistro (textos) " + linhas).constData(), vazia, [&] { InsereCamada(db, n); },
        [&] { InsercaoPreparada(db, n); });
    par(("InsereRegistro (tipado) " + linhas).constData(), vazia,
        [&] { InsereCamadaTipada(db, n); }, [&] { InsercaoPreparada(db, n); });
    cheia();
    par(("AtualizaRegistro " + linhas).constData(), nada, [&] { AtualizaCamada(db, n, true); },
        [&] { AtualizacaoPreparada(db, n, true); });
    par(("AtualizaRegistro sem transação " + QByteArray::number(sozinhas)).constData(), nada,
        [&] { AtualizaCamada(db, sozinhas, false); },
        [&] { AtualizacaoPreparada(db, sozinhas, false); });
    par(("AtualizaRegistro uma transação cada " + QByteArray::number(sozinhas)).constData(), nada,
        [&] { SalvaCadaUmaCamada(db, sozinhas); }, [&] { SalvaCadaUmaPreparada(db, sozinhas); });
    par(("AbreRecordset " + linhas).constData(), nada, [&] { LeCamada(db, n); },
        [&] { LeituraPreparada(db, n); });
    ImprimeCustoDaGuarda(m, 100000);
}

void Registra(const Alvo& m, const FabricaBanco& novo)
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
    registra("Insercao/InsereRegistroTipado", Insercao, InsereCamadaTipada);
    registra("Insercao/QSqlQueryPreparada", Insercao, InsercaoPreparada);
    registra("Leitura/AbreRecordset", Leitura, LeCamada);
    registra("Leitura/QSqlQueryPreparada", Leitura, LeituraPreparada);
    benchmark::RegisterBenchmark(("CargaReferencia/" + nome).c_str(), RecargaReferencia, m)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("PrimeiraAbertura/" + nome).c_str(), PrimeiraAbertura, novo)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// The engine's connection with the bench's table, and a company held on it as a program holds
// the one it works in, so every write of the layer passes the company's guard.
Alvo Prepara(const QString& nome, const QString& stringConexao)
{
    const Alvo m{nome, QStringLiteral("bench_") + nome};
    QSqlDatabase db = AbreConexao(stringConexao, m.conexao);
    CriaTabela(db);
    if (OcupaEmpresaRede(db, 901, NomeComputador(), SistemaPrograma(ProgramaAtual())) ==
        OcupacaoEmpresa::DeOutroPC)
        throw std::runtime_error("the bench's company is held by another PC");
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
        const bool soTurnos = qEnvironmentVariableIntValue("QUILLON_BENCH_SO_TURNOS") > 0;
        const ArquivoSQLite sqlite;
        const Alvo local = Prepara(QStringLiteral("SQLite"), sqlite.stringConexao());
        if (bench::Pedido("QUILLON_BENCH_MOTOR", "sqlite"))
            MedeEmTurnos(local);
        if (!soTurnos)
            Registra(local, [] { return std::make_unique<ArquivoSQLite>(); });

        std::unique_ptr<BancoPostgreSQL> pg;
        const QString endereco = qEnvironmentVariable("QUILLON_TEST_PG");
        if (!endereco.isEmpty() && bench::Pedido("QUILLON_BENCH_MOTOR", "postgresql")) {
            const int porta = endereco.section(u':', 1, 1).toInt();
            const ServidorPostgreSQL servidor{
                endereco.section(u':', 0, 0), porta > 0 ? porta : 5432,
                qEnvironmentVariable("QUILLON_TEST_PG_USER", QStringLiteral("postgres"))};
            pg = std::make_unique<BancoPostgreSQL>(servidor, QString());
            const Alvo servidorPg = Prepara(QStringLiteral("PostgreSQL"), pg->stringConexao());
            MedeEmTurnos(servidorPg);
            if (!soTurnos)
                Registra(servidorPg, [servidor] {
                    return std::make_unique<BancoPostgreSQL>(servidor, QStringLiteral("_primeira"));
                });
        }

        if (!soTurnos)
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
