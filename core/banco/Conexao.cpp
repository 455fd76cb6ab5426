#include "Conexao.h"
#include "AberturaArquivo.h"
#include "BancoDanificado.h"

#include "ErroBanco.h"
#include "Esquema.h"
#include "Estatisticas.h"
#include "ExecutaSQL.h"
#include "FalhaServidor.h"
#include "FuncoesJet.h"
#include "Reconexao.h"
#include "TrocaArquivoBanco.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/operadores/SenhaInicialAdmin.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

Motor MotorDe(const QSqlDatabase& db)
{
    return db.driverName() == QLatin1String("QPSQL") ? Motor::PostgreSQL : Motor::SQLite;
}

ParametrosConexao ParametrosConfigRede()
{
    const QString arquivo = CaminhoDados(QStringLiteral("ConfigRede.ini"));
    ParametrosConexao p;
    if (LeIni(QStringLiteral("CONFIG"), QStringLiteral("Mode"), arquivo) != QLatin1String("LAN")) {
        p.arquivo = CaminhoDados(QStringLiteral("quillon.db"));
        return p;
    }
    p.motor = Motor::PostgreSQL;
    p.servidor = LeIni(QStringLiteral("CONFIG"), QStringLiteral("Server"), arquivo);
    bool ok = false;
    const int porta = LeIni(QStringLiteral("CONFIG"), QStringLiteral("Port"), arquivo).toInt(&ok);
    if (ok && porta > 0)
        p.porta = porta;
    const QString banco = LeIni(QStringLiteral("CONFIG"), QStringLiteral("Database"), arquivo);
    if (!banco.isEmpty())
        p.banco = banco;
    p.usuario = LeIni(QStringLiteral("CONFIG"), QStringLiteral("User"), arquivo);
    p.arquivoSenha = LeIni(QStringLiteral("CONFIG"), QStringLiteral("PassFile"), arquivo);
    return p;
}

QString ValorConninfo(const QString& valor)
{
    QString v = valor;
    v.replace(u'\\', QStringLiteral("\\\\"));
    v.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + v + u'\'';
}

namespace {

// A value of the description: as it stands, or between braces (each "}" doubled) when it holds
// a separator or a brace, or blanks at its ends, so a folder such as "C:/Dados; 2024" stays whole.
QString ValorDescricao(const QString& valor)
{
    const bool protege = valor.contains(u';') || valor.contains(u'{') || valor.contains(u'}') ||
                         valor.trimmed() != valor;
    if (!protege)
        return valor;
    QString v = valor;
    v.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + v + u'}';
}

} // namespace

QString MontaStringConexao(const ParametrosConexao& p)
{
    if (p.motor == Motor::SQLite)
        return QStringLiteral("Mode=LOCAL;Dbq=%1").arg(ValorDescricao(p.arquivo));
    return QStringLiteral("Mode=LAN;Server=%1;Port=%2;Database=%3;Uid=%4;PassFile=%5")
        .arg(ValorDescricao(p.servidor))
        .arg(p.porta)
        .arg(ValorDescricao(p.banco), ValorDescricao(p.usuario), ValorDescricao(p.arquivoSenha));
}

ParametrosConexao InterpretaStringConexao(const QString& stringConexao)
{
    ParametrosConexao p;
    const QString& t = stringConexao;
    qsizetype i = 0;
    while (i < t.size()) {
        const qsizetype igual = t.indexOf(u'=', i);
        const qsizetype fimChave = t.indexOf(u';', i);
        if (igual < 0)
            break;
        if (fimChave >= 0 && fimChave < igual) {
            i = fimChave + 1; // a part without "="
            continue;
        }
        const QString chave = t.mid(i, igual - i).trimmed().toLower();
        i = igual + 1;
        while (i < t.size() && t[i] == u' ')
            ++i;
        QString valor;
        if (i < t.size() && t[i] == u'{') {
            for (++i; i < t.size(); ++i) {
                if (t[i] == u'}') {
                    if (i + 1 < t.size() && t[i + 1] == u'}') {
                        valor += u'}';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                valor += t[i];
            }
            const qsizetype fim = t.indexOf(u';', i);
            i = fim < 0 ? t.size() : fim + 1;
        } else {
            const qsizetype fim = t.indexOf(u';', i);
            valor = t.mid(i, (fim < 0 ? t.size() : fim) - i).trimmed();
            i = fim < 0 ? t.size() : fim + 1;
        }
        if (chave == QLatin1String("mode"))
            p.motor = valor == QLatin1String("LAN") ? Motor::PostgreSQL : Motor::SQLite;
        else if (chave == QLatin1String("dbq"))
            p.arquivo = valor;
        else if (chave == QLatin1String("server"))
            p.servidor = valor;
        else if (chave == QLatin1String("port"))
            p.porta = valor.toInt();
        else if (chave == QLatin1String("database"))
            p.banco = valor;
        else if (chave == QLatin1String("uid"))
            p.usuario = valor;
        else if (chave == QLatin1String("passfile"))
            p.arquivoSenha = valor;
    }
    return p;
}

namespace {

void Pragma(QSqlDatabase& db, const QString& pragma)
{
    QSqlQuery q(db);
    if (!q.exec(pragma))
        throw ErroBanco(DescricaoErroBanco(db, pragma, TextoErroMotor(q.lastError())));
}

// The database file and the files SQLite keeps beside it are for their user only; a new file is
// made so before SQLite writes to it (its logs then take the same permissions).
void CriaArquivoDoUsuario(const QString& arquivo)
{
    if (!QFileInfo::exists(arquivo)) {
        QFile novo(arquivo);
        if (CriaComoDoUsuario(
                [&novo] { return novo.open(QIODevice::WriteOnly | QIODevice::NewOnly); }))
            novo.close();
    }
    for (const QString& sufixo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(arquivo + sufixo))
            RestringeAoUsuario(arquivo + sufixo);
}

// The engine's text of a failed open, told: another program's lock, or what the system refuses.
QString MotivoDoMotor(const QString& arquivo, const QString& erroMotor)
{
    if (MotorDizBloqueado(erroMotor))
        return QStringLiteral("o arquivo está bloqueado por outro programa, que o mantém em uso "
                              "exclusivo; feche os outros programas que usam esse banco de dados "
                              "e tente de novo");
    if (const QString impedimento = ImpedimentoDoArquivo(arquivo); !impedimento.isEmpty())
        return impedimento;
    return QStringLiteral("o sistema não permitiu abrir o arquivo");
}

QString TextoDoErroMotor(const QSqlError& erro)
{
    return erro.databaseText().isEmpty() ? erro.text() : erro.databaseText();
}

constexpr int EsperaOcupadoMs = 15000;

// The file in the write-ahead log mode. While another program's first start makes the file, its
// change of the new file's mode holds the file for a moment, and the engine refuses at once
// rather than wait (two writers that would wait for each other): asked again, the open waits as
// long as any write waits for another program, and succeeds once that program's change is done.
void PoeNoModoWAL(QSqlDatabase& db, const QString& arquivo)
{
    const QDeadlineTimer prazo(EsperaOcupadoMs);
    for (bool outraVez = false;; outraVez = true) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
            if (outraVez)
                Pragma(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(EsperaOcupadoMs));
            return;
        }
        const QString motor = TextoDoErroMotor(q.lastError());
        if (!MotorDizBloqueado(motor) || prazo.remainingTime() < 50)
            throw ErroBanco(TextoAberturaRecusada(arquivo, MotivoDoMotor(arquivo, motor), motor));
        QThread::msleep(20);
        // The asks together wait no longer than one.
        Pragma(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(prazo.remainingTime()));
    }
}

QSqlDatabase AbreSQLite(const ParametrosConexao& p, const QString& nome)
{
    // A file being swapped in by a restore is opened once the restore has ended.
    if (ArquivoBancoEmTroca(p.arquivo))
        throw ErroBanco(TextoRestauracaoEmAndamento());
    ExigeBancoDaPasta(p.arquivo);
    // What the system refuses is told before the engine is asked, in the user's words.
    if (const QString impedimento = ImpedimentoDoArquivo(p.arquivo); !impedimento.isEmpty())
        throw ErroBanco(TextoAberturaRecusada(p.arquivo, impedimento));
    if (const QString dano = DanoNoCabecalhoSQLite(p.arquivo); !dano.isEmpty())
        throw ErroBancoDanificado(TextoArquivoDanificado(p.arquivo, dano));
    CriaArquivoDoUsuario(p.arquivo);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(p.arquivo);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaOcupadoMs));
    if (!db.open()) {
        const QString motor = TextoDoErroMotor(db.lastError());
        throw ErroBanco(TextoAberturaRecusada(p.arquivo, MotivoDoMotor(p.arquivo, motor), motor));
    }
    try {
        PoeNoModoWAL(db, p.arquivo);
    } catch (const ErroBanco&) {
        // A file the engine could not take is let go as it is: the statistics kept at a
        // connection's close would wait for the same lock again.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw;
    }
    Pragma(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Reads of a year of notes walk most of the file: mapped, its pages are read without a
    // system call each (and without a copy in the connection's own cache).
    Pragma(db, QStringLiteral("PRAGMA mmap_size=268435456"));
    // A batch of notes with entries changes a page of each date index per day of the year it
    // covers: a cache that holds them (64 MB) writes each once at the commit instead of spilling
    // and reading them again, so the batch costs the same however many notes the file holds.
    Pragma(db, QStringLiteral("PRAGMA cache_size=-65536"));
    // The undo copies a savepoint keeps of the pages it changes (a group of notes in a larger
    // save) stay in memory: in a temporary file they were written once more for every scattered
    // index page a group touches. They only serve the rollback of a savepoint, never a recovery
    // after a crash, so the saves are as durable as before; temporary sorts stay in memory too.
    Pragma(db, QStringLiteral("PRAGMA temp_store=MEMORY"));
    // The engine's own check of row order, asked by the environment (a run of the tests): every
    // read without an order of its own hands its rows in reverse, so a result that rests on the
    // engine's order shows.
    if (qEnvironmentVariableIntValue("QUILLON_SQLITE_ORDEM_INVERSA") == 1)
        Pragma(db, QStringLiteral("PRAGMA reverse_unordered_selects = ON"));
    RegistraFuncoesJet(db);
    return db;
}

QSqlDatabase AbrePostgreSQL(const ParametrosConexao& p, const QString& nome)
{
    if (p.servidor.isEmpty())
        throw ErroBanco(QStringLiteral(
            "O servidor do banco de dados não está configurado (ConfigRede.ini, chave Server)."));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    db.setHostName(p.servidor);
    db.setPort(p.porta);
    db.setDatabaseName(p.banco);
    db.setUserName(p.usuario);
    QStringList opcoes{QStringLiteral("connect_timeout=10")};
    if (!p.arquivoSenha.isEmpty())
        opcoes << QStringLiteral("passfile=") + ValorConninfo(p.arquivoSenha);
    db.setConnectOptions(opcoes.join(u';'));
    if (!db.open()) {
        const QString motor = db.lastError().databaseText();
        const QString texto =
            QStringLiteral("Não foi possível conectar ao banco de dados %1 no servidor %2:%3. ")
                .arg(p.banco, p.servidor)
                .arg(p.porta) +
            MotivoFalhaServidor(motor, p.banco, p.usuario);
        RegistraTextoMotor(texto, motor);
        throw ErroBanco(texto);
    }
    ConfiguraSessaoPostgreSQL(db);
    return db;
}

} // namespace

void ConfiguraSessaoPostgreSQL(QSqlDatabase db)
{
    Pragma(db, QStringLiteral("SET client_min_messages TO WARNING"));
    // The server's JIT compiles a year's read of the fiscal books for longer than the read
    // itself runs (two seconds against under one): the suite's queries run interpreted.
    Pragma(db, QStringLiteral("SET jit = off"));
    // The reads of a snapshot (the books' and files' reads) come through a cursor fetched in
    // blocks, and every one of them is read to its end: planned for its first tenth of rows, as
    // the server plans a cursor by default, their joins ran as index lookups row by row where
    // the statement run whole hashes them.
    Pragma(db, QStringLiteral("SET cursor_tuple_fraction = 1"));
}

namespace {

std::function<void(const TrabalhoMigracoes&)>& ExecucaoMigracoes()
{
    static std::function<void(const TrabalhoMigracoes&)> executa;
    return executa;
}

QSqlDatabase AbreMotor(const ParametrosConexao& p, const QString& nome)
{
    return p.motor == Motor::SQLite ? AbreSQLite(p, nome) : AbrePostgreSQL(p, nome);
}

// The pending migrations through the installed execution, on a connection of their own that
// is never made again when lost (the transaction fails whole).
void AtualizaComExecucao(const ParametrosConexao& p, const QString& nomeConexao)
{
    ExecucaoMigracoes()([p, nomeConexao](const AvisoEsquema& avisa) {
        const QString nome = nomeConexao + QStringLiteral("_migracoes");
        NaoReconecta(nome);
        const auto fecha = qScopeGuard([&nome] { FechaConexao(nome); });
        AtualizaEsquema(AbreMotor(p, nome), avisa);
    });
}

} // namespace

QSqlDatabase AbreConexaoSemAtualizar(const QString& stringConexao, const QString& nomeConexao)
{
    FechaConexao(nomeConexao);
    return AbreMotor(InterpretaStringConexao(stringConexao), nomeConexao);
}

void DefineExecucaoMigracoes(std::function<void(const TrabalhoMigracoes&)> executa)
{
    ExecucaoMigracoes() = std::move(executa);
}

QSqlDatabase AbreConexao(const QString& stringConexao, const QString& nomeConexao,
                         SenhaDaInstalacao senha, PaginasDoArquivo paginas)
{
    FechaConexao(nomeConexao);
    const ParametrosConexao p = InterpretaStringConexao(stringConexao);
    try {
        QSqlDatabase db = AbreMotor(p, nomeConexao);
        if (p.motor == Motor::SQLite && paginas == PaginasDoArquivo::Confere)
            ConfereBancoSQLite(db);
        // Pending migrations run on a connection of their own under the progress window; with
        // none pending (or no window) the schema is brought up to date here.
        if (ExecucaoMigracoes() && EsquemaPendente(db))
            AtualizaComExecucao(p, nomeConexao);
        else
            AtualizaEsquema(db);
        AnalisaSemEstatisticas(db);
        if (senha == SenhaDaInstalacao::Aplica)
            AplicaSenhaInicialAdmin(db);
        return db;
    } catch (...) {
        FechaConexao(nomeConexao);
        throw;
    }
}

void FechaConexao(const QString& nomeConexao)
{
    EsqueceComandosPreparados(nomeConexao);
    if (!QSqlDatabase::contains(nomeConexao))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nomeConexao, false);
        AtualizaEstatisticas(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(nomeConexao);
}
