#include "ControleEmpresaRede.h"

#include "core/banco/MarcadoresSQL.h"
#include "core/programa/Programa.h"

#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/FalhaServidor.h"
#include "core/banco/MotorNativo.h"
#include "core/banco/Reconexao.h"
#include "core/banco/Transacao.h"
#include "core/banco/VersaoSqlite.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/ProgramasSuite.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QThread>
#include <libpq-fe.h>

namespace {

// First key of the advisory locks of companies; the second is the company code.
constexpr int ChaveTravas = 7210302;

// A row of another PC (letter case aside), or without a PC; on PostgreSQL only while the advisory
// lock of its company is held by a live connection. Takes this PC's name as its one value.
QString CondicaoDeOutroPC(QSqlDatabase db)
{
    QString condicao = QStringLiteral("(c.NomePC IS NULL OR (UPPER(c.NomePC) <> UPPER(?)");
    if (MotorDe(db) == Motor::PostgreSQL)
        condicao +=
            QStringLiteral(" AND EXISTS (SELECT 1 FROM pg_locks l WHERE l.locktype = 'advisory' "
                           "AND l.granted AND l.classid = %1 AND l.objsubid = 2 "
                           "AND l.objid = CAST(c.CodEmpresa AS oid) AND l.database = "
                           "(SELECT oid FROM pg_database WHERE datname = current_database()))")
                .arg(ChaveTravas);
    return condicao + QStringLiteral("))");
}

// The connection of this thread that holds the advisory locks of its companies (PostgreSQL),
// kept open for the whole run, and the companies it holds. After a lost connection, the
// companies whose locks went with it are held again before the program goes on; those that
// another PC took meanwhile wait in aRetomar, and no statement runs until the program lets go
// of them.
struct TravasDaThread {
    QString conexao;
    QSet<int> empresas;
    QSet<int> aRetomar;
    QString bancoRetomar; // the database of aRetomar
    // The companies this program took, on either engine, with the PC name and the instance its
    // row names.
    struct Reserva {
        QString pc;
        QString instancia;
    };
    QHash<int, Reserva> tomadas;
    QString bancoTomadas; // the database of tomadas
    qint64 processo = 0;  // the server process of the lock connection
    bool principal = false;
    // What the last proof that this program holds its companies saw on each SQLite connection,
    // for the writes after it: it stands while nothing that can take the hold away happened
    // (GeracaoDaProvaDaRegra, the data version, whose mark the transaction layer keeps:
    // core/banco/VersaoSqlite.h).
    struct Prova {
        quint64 geracao = 0;
        const void* alca = nullptr; // the connection's engine handle
    };
    QHash<QString, Prova> provas;
    // The companies whose advisory lock each PostgreSQL connection that writes holds itself, in
    // the session of that handle: a take waits for, or refuses, a live one, and the session's
    // end, which rolls back its open transaction, frees them, so its writes and commits need no
    // further proof.
    struct Sessao {
        const void* alca = nullptr;
        qint64 processo = 0;
        QSet<int> empresas;
        // The rule's generation (GeracaoDaProvaDaRegra) when it held every company taken: it
        // still does while that stands, as every take and release moves it.
        quint64 geracao = 0;
    };
    QHash<QString, Sessao> sessoes;

    ~TravasDaThread()
    {
        // The main thread's connection ends with the process; a worker thread's with the thread.
        if (conexao.isEmpty() || principal || !QSqlDatabase::contains(conexao))
            return;
        QSqlDatabase::database(conexao, false).close();
        QSqlDatabase::removeDatabase(conexao);
    }
};

TravasDaThread& Travas()
{
    static thread_local TravasDaThread travas;
    return travas;
}

// Whether the record is of the session a connection has now: the same handle and server
// process (a connection made again may get the freed handle's address).
bool MesmaSessao(const TravasDaThread::Sessao& s, PGconn* alca)
{
    return alca && s.alca == alca && s.processo == PQbackendPID(alca);
}

// Forgets the writing sessions whose connection was closed or made again: their locks went with
// them.
void EsqueceSessoesPerdidas()
{
    TravasDaThread& t = Travas();
    for (auto s = t.sessoes.begin(); s != t.sessoes.end();) {
        const QSqlDatabase db = QSqlDatabase::contains(s.key())
                                    ? QSqlDatabase::database(s.key(), false)
                                    : QSqlDatabase();
        if (db.isOpen() && MotorDe(db) == Motor::PostgreSQL && MesmaSessao(*s, AlcaPostgreSQL(db)))
            ++s;
        else
            s = t.sessoes.erase(s);
    }
}

// The server processes of this program's connections of this thread that hold advisory locks of
// companies: its writing sessions and, when asked, its lock connection.
QVariantList ProcessosDestePrograma(bool comConexaoTravas)
{
    EsqueceSessoesPerdidas();
    const TravasDaThread& t = Travas();
    QVariantList processos;
    for (const TravasDaThread::Sessao& s : t.sessoes)
        if (!s.empresas.isEmpty())
            processos << s.processo;
    if (comConexaoTravas)
        processos << t.processo;
    return processos;
}

// The condition that leaves out those processes' pg_locks rows (alias l), their values appended.
QString ForaDosProcessos(const QVariantList& processos, QVariantList& valores)
{
    if (processos.isEmpty())
        return QString();
    valores += processos;
    return QStringLiteral(" AND l.pid NOT IN (%1)").arg(MarcadoresSQL(processos.size()));
}

QString IdentidadeBanco(const QSqlDatabase& db)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(db.driverName(), db.hostName())
        .arg(db.port())
        .arg(db.databaseName(), db.userName());
}

bool MesmoBanco(const QSqlDatabase& a, const QSqlDatabase& b)
{
    return IdentidadeBanco(a) == IdentidadeBanco(b);
}

void RetomaTravas(QSqlDatabase db);
void ExigeEmpresasDestePrograma(QSqlDatabase db);
QByteArray ProvaDasReservas(QSqlDatabase db);
QString RecusaDasReservas(QSqlDatabase db);

// This thread's lock connection to db's database, opened when needed. The locks of a connection
// that was closed meanwhile, or that leads to another database, are gone with it.
QSqlDatabase ConexaoTravas(QSqlDatabase db)
{
    TravasDaThread& t = Travas();
    if (t.conexao.isEmpty()) {
        t.conexao =
            QStringLiteral("TravasEmpresas_%1").arg(quintptr(QThread::currentThreadId()), 0, 16);
        const QCoreApplication* app = QCoreApplication::instance();
        t.principal = app && app->thread() == QThread::currentThread();
    }
    if (QSqlDatabase::contains(t.conexao)) {
        {
            QSqlDatabase atual = QSqlDatabase::database(t.conexao, false);
            if (atual.isOpen() && MesmoBanco(atual, db))
                return atual;
        }
        // No handle of the old connection is left while it is removed.
        FechaConexao(t.conexao);
    }
    t.empresas.clear();
    t.processo = 0;
    ProvaDaRegraMudou();
    QSqlDatabase nova = QSqlDatabase::cloneDatabase(db, t.conexao);
    if (!nova.open()) {
        const QString motor = nova.lastError().databaseText();
        const QString texto =
            QStringLiteral("Não foi possível reservar a empresa no servidor %1:%2. ")
                .arg(nova.hostName())
                .arg(nova.port() > 0 ? nova.port() : 5432) +
            MotivoFalhaServidor(motor, nova.databaseName(), nova.userName());
        RegistraTextoMotor(texto, motor);
        nova = QSqlDatabase();
        FechaConexao(t.conexao);
        throw ErroBanco(texto);
    }
    // Its locks die with it: a lost one is not made again, the locks are taken back on a new one.
    NaoReconecta(t.conexao);
    DefineAposReconexao(RetomaTravas);
    t.processo = ValorSQL(nova, QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    return nova;
}

// Whether the lock connection still answers; one that still reports itself open may have been
// dropped by the server with its locks.
bool TravasVivas(const TravasDaThread& t)
{
    if (!QSqlDatabase::contains(t.conexao))
        return false;
    QSqlDatabase travas = QSqlDatabase::database(t.conexao, false);
    QSqlQuery q(travas);
    return travas.isOpen() && q.exec(QStringLiteral("SELECT 1"));
}

std::function<void(int, const QString&)>& AoPerderEmpresa()
{
    static std::function<void(int, const QString&)> acao;
    return acao;
}

// Holds the company's advisory lock for this program, once.
void SeguraTrava(QSqlDatabase db, int codEmpresa)
{
    if (MotorDe(db) != Motor::PostgreSQL)
        return;
    QSqlDatabase travas = ConexaoTravas(db);
    TravasDaThread& t = Travas();
    if (t.empresas.contains(codEmpresa))
        return;
    ExecutaSQL(travas, QStringLiteral("SELECT pg_advisory_lock_shared(?, ?)"),
               {ChaveTravas, codEmpresa});
    t.empresas.insert(codEmpresa);
    ProvaDaRegraMudou();
}

// The condition of pg_locks rows that hold the advisory lock of the company given as the one
// value (alias l).
const QString TravaDaEmpresa =
    QStringLiteral("l.locktype = 'advisory' AND l.granted AND l.classid = %1 AND l.objsubid = 2 "
                   "AND l.objid = CAST(? AS oid) AND l.database = (SELECT oid FROM pg_database "
                   "WHERE datname = current_database())")
        .arg(ChaveTravas);

// Whether a live connection other than this program's writing sessions holds the company's
// advisory lock (PostgreSQL): this program's lock connection counts unless alemDaPropria.
bool TravaViva(QSqlDatabase db, int codEmpresa, bool alemDaPropria = false)
{
    QVariantList valores{codEmpresa};
    const QString sql = QStringLiteral("SELECT 1 FROM pg_locks l WHERE ") + TravaDaEmpresa +
                        ForaDosProcessos(ProcessosDestePrograma(alemDaPropria), valores);
    return !ValorSQL(db, sql, valores).isNull();
}

// The lock rows of the company: whether one is of another PC (or names none) and its PC, and
// whether one is of this PC.
struct LinhasTrava {
    bool deOutroPC = false;
    QVariant outroPC; // null when the row names no PC
    bool desteePC = false;
};

LinhasTrava LeLinhasTrava(QSqlDatabase db, int codEmpresa, const QString& pc)
{
    QSqlQuery q = ExecutaSQL(
        db,
        QStringLiteral("SELECT NomePC FROM ControleEmpresaRede WHERE CodEmpresa = ? ORDER BY "
                       "NomePC"),
        {codEmpresa});
    LinhasTrava linhas;
    while (q.next()) {
        if (!q.value(0).isNull() && MesmoPC(q.value(0).toString(), pc)) {
            linhas.desteePC = true;
        } else if (!linhas.deOutroPC) {
            linhas.deOutroPC = true;
            linhas.outroPC = q.value(0);
        }
    }
    return linhas;
}

// Runs on a connection made again (or opened anew), before any other statement: when the lock
// connection went with the server, the program's companies are taken again on a new one. A
// company that another PC took meanwhile is never worked on: every statement fails, the program
// is told, and it lets go of the company (DesisteEmpresaRede).
void RetomaTravas(QSqlDatabase db)
{
    TravasDaThread& t = Travas();
    if (MotorDe(db) != Motor::PostgreSQL || db.connectionName() == t.conexao)
        return;
    if (!t.empresas.isEmpty() && QSqlDatabase::contains(t.conexao) && !TravasVivas(t)) {
        if (t.bancoRetomar != IdentidadeBanco(db))
            t.aRetomar.clear();
        t.aRetomar += t.empresas;
        t.bancoRetomar = IdentidadeBanco(db);
        FechaConexao(t.conexao);
        t.empresas.clear();
    }
    if (t.aRetomar.isEmpty() || t.bancoRetomar != IdentidadeBanco(db))
        return;
    QList<EmpresaEmOutroPC> perdidas;
    for (const int codigo : QSet<int>(t.aRetomar)) {
        if (OcupaEmpresaRede(db, codigo, NomeComputador(), SistemaPrograma(ProgramaAtual())) ==
            OcupacaoEmpresa::DeOutroPC) {
            perdidas.append({codigo, OutroPCComEmpresa(db, codigo, NomeComputador())});
            continue;
        }
        t.aRetomar.remove(codigo);
    }
    if (perdidas.isEmpty())
        return;
    if (AoPerderEmpresa())
        for (const EmpresaEmOutroPC& p : perdidas)
            AoPerderEmpresa()(p.codEmpresa, p.nomePC);
    throw ErroBanco(TextoEmpresaTomada(perdidas.front().codEmpresa, perdidas.front().nomePC));
}

} // namespace

QString NomeComputador()
{
    const QString definido = qEnvironmentVariable("QUILLON_NOME_PC").trimmed();
    if (!definido.isEmpty())
        return definido;
    const QString maquina = QSysInfo::machineHostName().trimmed();
    if (!maquina.isEmpty())
        return maquina;
    return QString::fromLatin1(QSysInfo::machineUniqueId().toHex());
}

bool MesmoPC(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString OutroPCComEmpresa(QSqlDatabase db, int codEmpresa, const QString& nomePC)
{
    QSqlQuery q = ExecutaSQL(db,
                             QStringLiteral("SELECT c.NomePC FROM ControleEmpresaRede c WHERE "
                                            "c.CodEmpresa = ? AND ") +
                                 CondicaoDeOutroPC(db),
                             {codEmpresa, nomePC.trimmed()});
    if (!q.next())
        return QString();
    return q.value(0).isNull() ? QStringLiteral("?") : q.value(0).toString();
}

QList<EmpresaEmOutroPC> EmpresasEmOutrosPCs(QSqlDatabase db, const QString& nomePC)
{
    QSqlQuery q =
        ExecutaSQL(db,
                   QStringLiteral("SELECT DISTINCT c.CodEmpresa, c.NomePC FROM "
                                  "ControleEmpresaRede c WHERE ") +
                       CondicaoDeOutroPC(db) + QStringLiteral(" ORDER BY c.CodEmpresa, c.NomePC"),
                   {nomePC.trimmed()});
    QList<EmpresaEmOutroPC> empresas;
    while (q.next())
        empresas.append({q.value(0).toInt(), q.value(1).toString()});
    return empresas;
}

QList<EmpresaEmOutroPC> EmpresasDeOutrosProgramas(QSqlDatabase db)
{
    const QString pc = NomeComputador();
    QList<EmpresaEmOutroPC> empresas;
    if (MotorDe(db) != Motor::PostgreSQL) {
        // The running copies of the programs on this data folder, by their lock files, with the
        // companies their rows name; rows of other PCs outlive their programs and hold.
        const QStringList abertas = InstanciasAbertasNestaPasta();
        QSqlQuery q = ExecutaSQL(db, QStringLiteral("SELECT CodEmpresa, NomePC, Programa FROM "
                                                    "ControleEmpresaRede ORDER BY CodEmpresa"));
        while (q.next())
            if (!MesmoPC(q.value(1).toString(), pc) || abertas.contains(q.value(2).toString()))
                empresas.append({q.value(0).toInt(), q.value(1).toString()});
        return empresas;
    }
    // The companies whose advisory lock a connection other than this program's holds, named by
    // the PC of one of their rows (another PC's first); none when no row names it yet.
    if (TravasDaThread& t = Travas(); !TravasVivas(t))
        t.processo = 0;
    QVariantList valores{pc};
    const QString fora = ForaDosProcessos(ProcessosDestePrograma(true), valores);
    QSqlQuery q = ExecutaSQL(
        db,
        QStringLiteral("SELECT e.cod, (SELECT c.NomePC FROM ControleEmpresaRede c WHERE "
                       "c.CodEmpresa = e.cod ORDER BY CASE WHEN UPPER(c.NomePC) = UPPER(?) THEN 1 "
                       "ELSE 0 END, c.NomePC LIMIT 1) FROM (SELECT DISTINCT CAST(CAST(l.objid AS "
                       "TEXT) AS INTEGER) AS cod FROM pg_locks l WHERE l.locktype = 'advisory' AND "
                       "l.granted AND l.classid = %1 AND l.objsubid = 2%2 AND "
                       "l.database = (SELECT oid FROM pg_database WHERE datname = "
                       "current_database())) e ORDER BY e.cod")
            .arg(ChaveTravas)
            .arg(fora),
        valores);
    while (q.next())
        empresas.append({q.value(0).toInt(), q.value(1).toString()});
    return empresas;
}

QString OutroProgramaComEmpresa(QSqlDatabase db, int codEmpresa)
{
    for (const EmpresaEmOutroPC& e : EmpresasDeOutrosProgramas(db))
        if (e.codEmpresa == codEmpresa)
            return e.nomePC.isEmpty() ? QStringLiteral("?") : e.nomePC;
    return QString();
}

int LiberaEmpresasSemPrograma(QSqlDatabase db, const QString& nomePC)
{
    int apagadas = 0;
    RepeteAposReconexao([&] {
        if (MotorDe(db) == Motor::PostgreSQL) {
            // One statement: a program that takes a company meanwhile holds its lock before its
            // row is seen.
            apagadas = ExecutaComando(
                db,
                QStringLiteral("DELETE FROM ControleEmpresaRede c WHERE UPPER(c.NomePC) = UPPER(?) "
                               "AND NOT EXISTS (SELECT 1 FROM pg_locks l WHERE l.locktype = "
                               "'advisory' AND l.granted AND l.classid = %1 AND l.objsubid = 2 "
                               "AND l.objid = CAST(c.CodEmpresa AS oid) AND l.database = (SELECT "
                               "oid FROM pg_database WHERE datname = current_database()))")
                    .arg(ChaveTravas),
                {nomePC.trimmed()});
            return;
        }
        // Under the write lock: a program takes its lock file before it writes its row, so one
        // that starts meanwhile is among the running ones or writes after this.
        Transacao t(db);
        const QStringList abertas = InstanciasAbertasNestaPasta();
        QString sql = QStringLiteral("DELETE FROM ControleEmpresaRede WHERE UPPER(NomePC) = "
                                     "UPPER(?)");
        QVariantList valores{nomePC.trimmed()};
        if (!abertas.isEmpty()) {
            sql += QStringLiteral(" AND Programa NOT IN (%1)").arg(MarcadoresSQL(abertas.size()));
            for (const QString& a : abertas)
                valores << a;
        }
        apagadas = ExecutaComando(db, sql, valores);
        t.confirma();
    });
    return apagadas;
}

OcupacaoEmpresa OcupaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC,
                                 const QString& sistema)
{
    static const bool regraDefinida =
        (DefineRegraDeEscrita(ExigeEmpresasDestePrograma),
         DefineProvaNaConfirmacao({ProvaDasReservas, RecusaDasReservas}), true);
    Q_UNUSED(regraDefinida);
    const QString pc = nomePC.trimmed();
    // The takes of companies run one at a time (SQLite: the write lock of the transaction), so
    // the rows read here stay as read until this one is written. The advisory lock is held
    // before the transaction ends, so no other PC ever sees this program's row without it.
    Transacao t(db);
    const bool servidor = MotorDe(db) == Motor::PostgreSQL;
    if (servidor)
        ExecutaSQL(db,
                   QStringLiteral("LOCK TABLE ControleEmpresaRede IN SHARE ROW EXCLUSIVE MODE"));
    LinhasTrava linhas = LeLinhasTrava(db, codEmpresa, pc);
    if (servidor && linhas.deOutroPC && !linhas.outroPC.isNull() && !TravaViva(db, codEmpresa)) {
        // Rows left by programs of other PCs that are gone: the company is taken over.
        ExecutaComando(db,
                       QStringLiteral("DELETE FROM ControleEmpresaRede WHERE CodEmpresa = ? AND "
                                      "UPPER(NomePC) <> UPPER(?)"),
                       {codEmpresa, pc});
        linhas.deOutroPC = false;
    }
    if (linhas.deOutroPC)
        return OcupacaoEmpresa::DeOutroPC;
    // A company without rows whose lock another program holds (a restore keeps its program's
    // lock while its rows are replaced): held, by a PC not yet known.
    if (servidor && !linhas.desteePC && TravaViva(db, codEmpresa, true))
        return OcupacaoEmpresa::DeOutroPC;
    ExecutaComando(db,
                   QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Programa, "
                                  "Sistema) VALUES (?, ?, ?, ?) ON CONFLICT (CodEmpresa, NomePC, "
                                  "Programa) DO NOTHING"),
                   {codEmpresa, pc, InstanciaPrograma(), sistema});
    SeguraTrava(db, codEmpresa);
    t.confirma();
    TravasDaThread& travas = Travas();
    if (travas.bancoTomadas != IdentidadeBanco(db)) {
        travas.tomadas.clear();
        travas.bancoTomadas = IdentidadeBanco(db);
    }
    travas.tomadas.insert(codEmpresa, {pc, InstanciaPrograma()});
    ProvaDaRegraMudou();
    return linhas.desteePC ? OcupacaoEmpresa::JaDestePC : OcupacaoEmpresa::Tomada;
}

void LiberaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC)
{
    const auto tomada = Travas().tomadas.constFind(codEmpresa);
    const QString instancia =
        tomada != Travas().tomadas.cend() ? tomada->instancia : InstanciaPrograma();
    int apagadas = 0;
    RepeteAposReconexao([&] {
        apagadas = ExecutaComando(db,
                                  QStringLiteral("DELETE FROM ControleEmpresaRede WHERE "
                                                 "CodEmpresa = ? AND UPPER(NomePC) = UPPER(?) "
                                                 "AND Programa = ?"),
                                  {codEmpresa, nomePC.trimmed(), instancia});
    });
    if (apagadas > 0 || MesmoPC(nomePC, NomeComputador()))
        DesisteEmpresaRede(codEmpresa);
}

namespace {

QString NomeDaEmpresa(int codEmpresa)
{
    return codEmpresa == CodEmpresaAtual && !NomeEmpresaAtual.isEmpty()
               ? NomeEmpresaAtual
               : QStringLiteral("de código %1").arg(codEmpresa);
}

// Whether this program still holds the company: its own row and, on PostgreSQL, its advisory
// lock on a live connection.
bool ReservaDestePrograma(QSqlDatabase db, int codEmpresa)
{
    const TravasDaThread::Reserva r = Travas().tomadas.value(codEmpresa);
    const QVariantList valores{codEmpresa, r.pc, r.instancia};
    const QString linha = QStringLiteral("SELECT 1 FROM ControleEmpresaRede WHERE CodEmpresa = ? "
                                         "AND NomePC = ? AND Programa = ?");
    if (MotorDe(db) != Motor::PostgreSQL)
        return !ValorSQL(db, linha, valores).isNull();
    TravasDaThread& t = Travas();
    if (!t.empresas.contains(codEmpresa) || t.processo == 0)
        return false;
    return !ValorSQL(db,
                     linha + QStringLiteral(" AND EXISTS (SELECT 1 FROM pg_locks l WHERE ") +
                         TravaDaEmpresa + QStringLiteral(" AND l.pid = ?)"),
                     valores + QVariantList{codEmpresa, t.processo})
                .isNull();
}

// What can take the hold away, as it stands now on a SQLite connection: the rule's generation,
// the connection's handle and the data version marked (another connection's commit). Null
// handle: nothing to keep.
TravasDaThread::Prova EstadoDaReserva(QSqlDatabase db)
{
    TravasDaThread::Prova p;
    p.geracao = GeracaoDaProvaDaRegra(db.connectionName());
    if (MarcaVersaoDaProva(db))
        p.alca = AlcaSqlite(db);
    return p;
}

// Whether the last proof on the SQLite connection still stands: nothing that can take the hold
// away happened since, told without a statement. The transaction layer moves the generation
// when the data version moved from the proof's mark, as far as the connection's last statement
// saw, and checks the write that relies on it again at its own commit (ExecutaEscrita).
bool ReservaAindaProvada(QSqlDatabase db)
{
    TravasDaThread& t = Travas();
    const auto p = t.provas.constFind(db.connectionName());
    return p != t.provas.cend() && p->geracao == GeracaoDaProvaDaRegra(db.connectionName()) &&
           p->alca == AlcaSqlite(db) && TemMarcaDaVersao(db.connectionName());
}

// The session of db's current handle, with the companies its advisory locks hold (empty for a
// session it has not locked on yet).
TravasDaThread::Sessao& SessaoDe(QSqlDatabase db)
{
    TravasDaThread::Sessao& s = Travas().sessoes[db.connectionName()];
    PGconn* alca = AlcaPostgreSQL(db);
    if (!MesmaSessao(s, alca))
        s = {alca, alca ? PQbackendPID(alca) : 0, {}};
    return s;
}

// Whether db's session holds the advisory lock of every company this program took, as found the
// last time it looked (SeguraNaSessao).
bool SessaoSeguraTudo(QSqlDatabase db)
{
    const TravasDaThread& t = Travas();
    const QString nome = db.connectionName();
    const auto s = t.sessoes.constFind(nome);
    return s != t.sessoes.cend() && s->geracao == GeracaoDaProvaDaRegra(nome) &&
           MesmaSessao(*s, AlcaPostgreSQL(db));
}

// Lets db's session go of the company's advisory lock. A lost connection took it already; one
// whose transaction the server aborted keeps it until the session ends, and no write counts on it.
void LargaNaSessao(QSqlDatabase db, int codEmpresa)
{
    if (!SessaoDe(db).empresas.remove(codEmpresa))
        return;
    try {
        ExecutaSQL(db, QStringLiteral("SELECT pg_advisory_unlock_shared(?, ?)"),
                   {ChaveTravas, codEmpresa});
    } catch (const ErroBanco&) {
    }
}

// PostgreSQL: the session that is about to write holds the advisory lock of each company this
// program took, taken once per session and proved once it shows: a take that looks after it
// sees it and refuses; one that looked before found the lock connection's lock gone too, which
// only a take of this program gets back, under the takes' table lock, after the other PC's, so
// the proof fails and nothing is written (the session lets the lock go again).
void SeguraNaSessao(QSqlDatabase db)
{
    const quint64 antes = GeracaoDaProvaDaRegra(db.connectionName());
    for (const int codigo : Travas().tomadas.keys()) {
        if (SessaoDe(db).empresas.contains(codigo))
            continue;
        ExecutaSQL(db, QStringLiteral("SELECT pg_advisory_lock_shared(?, ?)"),
                   {ChaveTravas, codigo});
        SessaoDe(db).empresas.insert(codigo);
        try {
            ExigeEmpresaDestePrograma(db, codigo);
        } catch (...) {
            LargaNaSessao(db, codigo);
            throw;
        }
    }
    // A proof that took a company again moved the generation: the next write looks again.
    SessaoDe(db).geracao = antes;
}

// Runs before the first write of every transaction of this thread's program (and before each
// write outside one): every company it took must still be its own. On PostgreSQL the writing
// session holds the companies itself (SeguraNaSessao). On SQLite a proof stands until the hold
// can have changed, so a run of single writes or of transactions asks once: a write transaction
// holds the write lock from its start, which saw every other connection's commit, so the proof's
// mark, still standing then, stands until the commit (a snapshot of a read proves it again).
void ExigeEmpresasDestePrograma(QSqlDatabase db)
{
    TravasDaThread& t = Travas();
    if (t.tomadas.isEmpty())
        return;
    const QString nome = db.connectionName();
    const bool servidor = MotorDe(db) == Motor::PostgreSQL;
    if (servidor ? SessaoSeguraTudo(db) : !EmInstantaneo(nome) && ReservaAindaProvada(db))
        return;
    t.provas.remove(nome);
    if (t.bancoTomadas != IdentidadeBanco(db))
        return;
    if (servidor) {
        SeguraNaSessao(db);
        return;
    }
    const TravasDaThread::Prova antes = EstadoDaReserva(db);
    for (const int codigo : t.tomadas.keys())
        ExigeEmpresaDestePrograma(db, codigo);
    // A proof that took a company again, or released one, proves the state before it: the next
    // write proves again.
    if (antes.alca && antes.geracao == GeracaoDaProvaDaRegra(nome))
        Travas().provas.insert(nome, antes);
}

// The proof of the commit of a transaction that wrote (PostgreSQL), for the companies this
// program took that the session does not hold itself (one taken after the transaction's first
// write): the row of each is still there, locked until the commit (migration 1710), so the take
// that would remove it waits for the commit.
QByteArray ProvaDasReservas(QSqlDatabase db)
{
    const TravasDaThread& t = Travas();
    PGconn* conexao = AlcaPostgreSQL(db);
    if (t.tomadas.isEmpty() || t.bancoTomadas != IdentidadeBanco(db) || !conexao)
        return {};
    const auto literal = [conexao](const QString& texto) {
        const QByteArray utf8 = texto.toUtf8();
        char* escrito = PQescapeLiteral(conexao, utf8.constData(), size_t(utf8.size()));
        const QByteArray valor(escrito ? escrito : "NULL");
        PQfreemem(escrito);
        return valor;
    };
    const auto sessao = t.sessoes.constFind(db.connectionName());
    const bool daSessao = sessao != t.sessoes.cend() && MesmaSessao(*sessao, conexao);
    QByteArray sql;
    for (auto r = t.tomadas.cbegin(); r != t.tomadas.cend(); ++r) {
        if (daSessao && sessao->empresas.contains(r.key()))
            continue;
        sql += sql.isEmpty() ? "SELECT " : ", ";
        sql += "quillon_exige_reserva(" + QByteArray::number(r.key()) + ", " + literal(r->pc) +
               ", " + literal(r->instancia) + ')';
    }
    return sql;
}

// Why the commit was refused, once it rolled back: the PC that holds the company now, or, when
// none does, that the hold was lost and is taken again.
QString RecusaDasReservas(QSqlDatabase db)
{
    try {
        for (const int codigo : Travas().tomadas.keys())
            ExigeEmpresaDestePrograma(db, codigo);
    } catch (const ErroBanco& e) {
        return e.descricao();
    }
    return QStringLiteral("A reserva da empresa para este programa se perdeu antes de a gravação "
                          "ser confirmada. Nada foi gravado. A empresa foi reservada de novo: "
                          "repita a operação.");
}

} // namespace

void ExigeEmpresaDestePrograma(QSqlDatabase db, int codEmpresa)
{
    if (!Travas().tomadas.contains(codEmpresa) || ReservaDestePrograma(db, codEmpresa))
        return;
    // The lock went with a lost lock connection: it is taken on a new one.
    if (TravasDaThread& t = Travas(); MotorDe(db) == Motor::PostgreSQL && !TravasVivas(t)) {
        if (QSqlDatabase::contains(t.conexao))
            FechaConexao(t.conexao);
        t.empresas.clear();
        t.processo = 0;
    }
    // A company that no other PC took meanwhile is taken again.
    const QString pc = Travas().tomadas.value(codEmpresa).pc;
    if (OcupaEmpresaRede(db, codEmpresa, pc, SistemaPrograma(ProgramaAtual())) !=
        OcupacaoEmpresa::DeOutroPC)
        return;
    const QString outroPC = OutroPCComEmpresa(db, codEmpresa, pc);
    const QString onde = outroPC.isEmpty() || outroPC == QLatin1String("?")
                             ? QStringLiteral("em outro computador")
                             : QStringLiteral("no computador %1").arg(outroPC);
    throw ErroBanco(QStringLiteral("A empresa %1 não está mais reservada para este programa: ela "
                                   "está aberta %2. Nada foi gravado.\rPara voltar a trabalhar "
                                   "nela, feche-a %2 e selecione-a de novo na seleção de "
                                   "empresas.")
                        .arg(NomeDaEmpresa(codEmpresa), onde));
}

void DesisteEmpresaRede(int codEmpresa)
{
    ProvaDaRegraMudou();
    TravasDaThread& t = Travas();
    t.aRetomar.remove(codEmpresa);
    t.tomadas.remove(codEmpresa);
    EsqueceSessoesPerdidas();
    for (const QString& nome : t.sessoes.keys())
        if (Travas().sessoes.value(nome).empresas.contains(codEmpresa))
            LargaNaSessao(QSqlDatabase::database(nome, false), codEmpresa);
    if (!t.empresas.remove(codEmpresa) || !QSqlDatabase::contains(t.conexao))
        return;
    try {
        ExecutaSQL(QSqlDatabase::database(t.conexao, false),
                   QStringLiteral("SELECT pg_advisory_unlock_shared(?, ?)"),
                   {ChaveTravas, codEmpresa});
    } catch (const ErroConexaoPerdida&) {
        // The lock went with the connection.
    }
}

void DefineAoPerderEmpresa(std::function<void(int codEmpresa, const QString& outroPC)> acao)
{
    AoPerderEmpresa() = std::move(acao);
}

namespace {

// Whether this program took the company on that database.
bool TomouEmpresa(const QSqlDatabase& db, int codEmpresa)
{
    return codEmpresa != 0 && Travas().tomadas.contains(codEmpresa) &&
           Travas().bancoTomadas == IdentidadeBanco(db);
}

} // namespace

void EscreveTravaDestePrograma(QSqlDatabase copia, QSqlDatabase viva, int codEmpresaAtual)
{
    QSqlDatabase db = copia;
    Transacao t(db);
    ExecutaSQL(db, QStringLiteral("DELETE FROM ControleEmpresaRede"));
    if (TomouEmpresa(viva, codEmpresaAtual))
        ExecutaComando(db,
                       QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, "
                                      "Programa, Sistema) VALUES (?, ?, ?, ?)"),
                       {codEmpresaAtual, Travas().tomadas.value(codEmpresaAtual).pc,
                        Travas().tomadas.value(codEmpresaAtual).instancia,
                        SistemaPrograma(ProgramaAtual())});
    t.confirma();
}

void RecomecaTravasEmpresa(QSqlDatabase db, int codEmpresaAtual)
{
    // Only a company this program took is kept: the launcher, which takes none, keeps none.
    const bool mantem = TomouEmpresa(db, codEmpresaAtual);
    const QString pc = mantem ? Travas().tomadas.value(codEmpresaAtual).pc : QString();
    const QList<int> tomadas = Travas().tomadas.keys();
    for (const int codigo :
         QSet<int>(Travas().empresas) + QSet<int>(tomadas.begin(), tomadas.end()))
        if (!mantem || codigo != codEmpresaAtual)
            DesisteEmpresaRede(codigo);
    Transacao t(db);
    ExecutaSQL(db, QStringLiteral("DELETE FROM ControleEmpresaRede"));
    if (mantem)
        OcupaEmpresaRede(db, codEmpresaAtual, pc, SistemaPrograma(ProgramaAtual()));
    t.confirma();
}

void AvisaEmpresaEmUso(const QString& outroPC, const QString& oQueFazer)
{
    QString texto = QStringLiteral("Esta Empresa já está sendo usada por outro usuário.\r");
    if (!outroPC.isEmpty() && outroPC != QLatin1String("?"))
        texto += QStringLiteral("Ela está aberta no computador %1.\r").arg(outroPC);
    Mensagem(texto + oQueFazer, BotoesMensagem::Ok, IconeMensagem::Exclamacao,
             QStringLiteral("Aviso"));
}

QString TextoEmpresaTomada(int codEmpresa, const QString& outroPC)
{
    const QString empresa = NomeDaEmpresa(codEmpresa);
    return QStringLiteral("A conexão com o servidor do banco de dados foi perdida e, enquanto "
                          "isso, a empresa %1 passou a ser usada no computador %2.\rA operação "
                          "não foi feita; o programa volta à seleção de empresas.")
        .arg(empresa, outroPC);
}

bool ControlaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC, int modo)
{
    QString outroPC;
    switch (modo) {
    case 1:
        outroPC = OutroPCComEmpresa(db, codEmpresa, nomePC);
        if (outroPC.isEmpty())
            return true;
        break;
    case 2:
        if (OcupaEmpresaRede(db, codEmpresa, nomePC, SistemaPrograma(ProgramaAtual())) !=
            OcupacaoEmpresa::DeOutroPC)
            return true;
        outroPC = OutroPCComEmpresa(db, codEmpresa, nomePC);
        break;
    case 3:
        LiberaEmpresaRede(db, codEmpresa, nomePC);
        return true;
    default:
        return true;
    }
    AvisaEmpresaEmUso(outroPC);
    return false;
}

bool TrocaEmpresaRede(QSqlDatabase db, int codAnterior, int codNova, const QString& nomePC,
                      const std::function<void()>& mudanca)
{
    // The message waits until the transaction has ended, so no PC waits on the user's click.
    OcupacaoEmpresa ocupacao = OcupacaoEmpresa::DeOutroPC;
    QString outroPrograma;
    // A company this program did not hold before lets go of what the take held when nothing is
    // kept.
    const auto desiste = [&] {
        if (ocupacao != OcupacaoEmpresa::DeOutroPC && codNova != codAnterior)
            DesisteEmpresaRede(codNova);
    };
    try {
        Transacao t(db);
        ocupacao = OcupaEmpresaRede(db, codNova, nomePC, SistemaPrograma(ProgramaAtual()));
        // The takes of the company wait on this transaction, so no program starts working in it
        // before the change is done.
        if (ocupacao != OcupacaoEmpresa::DeOutroPC && mudanca)
            outroPrograma = OutroProgramaComEmpresa(db, codNova);
        if (ocupacao != OcupacaoEmpresa::DeOutroPC && outroPrograma.isEmpty()) {
            if (codAnterior != 0 && codAnterior != codNova)
                LiberaEmpresaRede(db, codAnterior, nomePC);
            if (mudanca)
                mudanca();
            t.confirma();
        }
    } catch (...) {
        desiste();
        throw;
    }
    if (!outroPrograma.isEmpty()) {
        desiste();
        AvisaMudancaComEmpresaEmUso(outroPrograma);
        return false;
    }
    if (ocupacao == OcupacaoEmpresa::DeOutroPC)
        AvisaEmpresaEmUso(OutroPCComEmpresa(db, codNova, nomePC));
    return ocupacao != OcupacaoEmpresa::DeOutroPC;
}

void AvisaMudancaComEmpresaEmUso(const QString& outroPC)
{
    const QString onde = outroPC.isEmpty() || outroPC == QLatin1String("?")
                             ? QStringLiteral("Ela está aberta em outro programa.\r")
                             : QStringLiteral("Ela está aberta no computador %1.\r").arg(outroPC);
    Mensagem(
        QStringLiteral("O enquadramento desta empresa só pode ser alterado quando nenhum outro "
                       "programa estiver trabalhando nela.\r") +
            onde + QStringLiteral("Feche a empresa nos outros programas e selecione-a de novo."),
        BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
}

void LiberaEmpresaDestePC(QSqlDatabase db, int codEmpresa)
{
    if (codEmpresa != 0)
        LiberaEmpresaRede(db, codEmpresa, NomeComputador());
}
