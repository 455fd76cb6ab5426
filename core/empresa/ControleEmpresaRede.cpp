#include "ControleEmpresaRede.h"

#include "core/programa/Programa.h"

#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/FalhaServidor.h"
#include "core/banco/Reconexao.h"
#include "core/banco/Transacao.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QThread>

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
    QSet<int> tomadas;    // the companies this program took, on either engine
    bool principal = false;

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
        QSqlDatabase atual = QSqlDatabase::database(t.conexao, false);
        if (atual.isOpen() && MesmoBanco(atual, db))
            return atual;
        FechaConexao(t.conexao);
    }
    t.empresas.clear();
    QSqlDatabase nova = QSqlDatabase::cloneDatabase(db, t.conexao);
    if (!nova.open()) {
        const QString motor = nova.lastError().databaseText();
        const QString texto =
            QStringLiteral("Não foi possível reservar a empresa no servidor %1:%2. ")
                .arg(nova.hostName())
                .arg(nova.port() > 0 ? nova.port() : 5432) +
            MotivoFalhaServidor(motor, nova.databaseName(), nova.userName());
        RegistraTextoMotor(texto, motor);
        FechaConexao(t.conexao);
        throw ErroBanco(texto);
    }
    // Its locks die with it: a lost one is not made again, the locks are taken back on a new one.
    NaoReconecta(t.conexao);
    DefineAposReconexao(RetomaTravas);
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
}

// Whether a live connection holds the company's advisory lock (PostgreSQL).
bool TravaViva(QSqlDatabase db, int codEmpresa)
{
    return !ValorSQL(db,
                     QStringLiteral("SELECT 1 FROM pg_locks WHERE locktype = 'advisory' AND "
                                    "granted AND classid = ? AND objsubid = 2 AND objid = CAST(? "
                                    "AS oid) AND database = (SELECT oid FROM pg_database WHERE "
                                    "datname = current_database())"),
                     {ChaveTravas, codEmpresa})
                .isNull();
}

// The lock row of the company, read under a row lock: whether there is one, and its PC (null
// when it names none).
struct LinhaTrava {
    bool existe = false;
    QVariant nomePC;
};

LinhaTrava LeLinhaTrava(QSqlDatabase db, int codEmpresa)
{
    QString sql = QStringLiteral("SELECT NomePC FROM ControleEmpresaRede WHERE CodEmpresa = ?");
    if (MotorDe(db) == Motor::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    QSqlQuery q = ExecutaSQL(db, sql, {codEmpresa});
    if (!q.next())
        return {};
    return {true, q.value(0)};
}

// Attempts before giving up on a row that disappears each time it is read.
constexpr int TentativasOcupacao = 3;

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
    QSqlQuery q = ExecutaSQL(db,
                             QStringLiteral("SELECT c.CodEmpresa, c.NomePC FROM "
                                            "ControleEmpresaRede c WHERE ") +
                                 CondicaoDeOutroPC(db) + QStringLiteral(" ORDER BY c.CodEmpresa"),
                             {nomePC.trimmed()});
    QList<EmpresaEmOutroPC> empresas;
    while (q.next())
        empresas.append({q.value(0).toInt(), q.value(1).toString()});
    return empresas;
}

QList<EmpresaEmOutroPC> EmpresasDeOutrosProgramas(QSqlDatabase db)
{
    if (MotorDe(db) != Motor::PostgreSQL)
        return EmpresasEmOutrosPCs(db, NomeComputador());
    // The server process of this program's lock connection, whose locks are this program's own.
    qint64 propria = 0;
    if (TravasDaThread& t = Travas(); TravasVivas(t))
        propria = ValorSQL(QSqlDatabase::database(t.conexao, false),
                           QStringLiteral("SELECT pg_backend_pid()"))
                      .toLongLong();
    QSqlQuery q = ExecutaSQL(
        db,
        QStringLiteral("SELECT c.CodEmpresa, c.NomePC FROM ControleEmpresaRede c WHERE ") +
            CondicaoDeOutroPC(db) +
            QStringLiteral(" OR EXISTS (SELECT 1 FROM pg_locks l WHERE l.locktype = 'advisory' "
                           "AND l.granted AND l.classid = %1 AND l.objsubid = 2 AND l.objid = "
                           "CAST(c.CodEmpresa AS oid) AND l.pid <> ? AND l.database = (SELECT "
                           "oid FROM pg_database WHERE datname = current_database())) ORDER BY "
                           "c.CodEmpresa")
                .arg(ChaveTravas),
        {NomeComputador(), propria});
    QList<EmpresaEmOutroPC> empresas;
    while (q.next())
        empresas.append({q.value(0).toInt(), q.value(1).toString()});
    return empresas;
}

OcupacaoEmpresa OcupaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC,
                                 const QString& sistema)
{
    const QString pc = nomePC.trimmed();
    // The insert is the check: the unique key refuses a second row of the company. The row that
    // refused it is then read under a row lock; when it disappears before it is read, the insert
    // is tried again. The advisory lock is held before the transaction ends, so no other PC ever
    // sees this PC's row without it.
    for (int tentativa = 0; tentativa < TentativasOcupacao; ++tentativa) {
        Transacao t(db);
        if (ExecutaComando(
                db,
                QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Sistema) "
                               "VALUES (?, ?, ?) ON CONFLICT (CodEmpresa) DO NOTHING"),
                {codEmpresa, pc, sistema}) > 0) {
            SeguraTrava(db, codEmpresa);
            t.confirma();
            Travas().tomadas.insert(codEmpresa);
            return OcupacaoEmpresa::Tomada;
        }
        const LinhaTrava linha = LeLinhaTrava(db, codEmpresa);
        if (!linha.existe)
            continue;
        if (linha.nomePC.isNull())
            return OcupacaoEmpresa::DeOutroPC;
        if (MesmoPC(linha.nomePC.toString(), pc)) {
            SeguraTrava(db, codEmpresa);
            t.confirma();
            Travas().tomadas.insert(codEmpresa);
            return OcupacaoEmpresa::JaDestePC;
        }
        if (MotorDe(db) == Motor::SQLite || TravaViva(db, codEmpresa))
            return OcupacaoEmpresa::DeOutroPC;
        ExecutaComando(db,
                       QStringLiteral("UPDATE ControleEmpresaRede SET NomePC = ?, Sistema = ? "
                                      "WHERE CodEmpresa = ?"),
                       {pc, sistema, codEmpresa});
        SeguraTrava(db, codEmpresa);
        t.confirma();
        Travas().tomadas.insert(codEmpresa);
        return OcupacaoEmpresa::Tomada;
    }
    return OcupacaoEmpresa::DeOutroPC;
}

void LiberaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC)
{
    int apagadas = 0;
    RepeteAposReconexao([&] {
        apagadas = ExecutaComando(db,
                                  QStringLiteral("DELETE FROM ControleEmpresaRede WHERE "
                                                 "CodEmpresa = ? AND UPPER(NomePC) = UPPER(?)"),
                                  {codEmpresa, nomePC.trimmed()});
    });
    if (apagadas > 0 || MesmoPC(nomePC, NomeComputador()))
        DesisteEmpresaRede(codEmpresa);
}

void ExigeEmpresaDestePrograma(QSqlDatabase db, int codEmpresa)
{
    if (!Travas().tomadas.contains(codEmpresa))
        return;
    const QVariant pc =
        ValorSQL(db, QStringLiteral("SELECT NomePC FROM ControleEmpresaRede WHERE CodEmpresa = ?"),
                 {codEmpresa});
    if (!pc.isNull() && MesmoPC(pc.toString(), NomeComputador()))
        return;
    // A row that is gone is taken again when no other PC took the company meanwhile.
    if (pc.isNull() &&
        OcupaEmpresaRede(db, codEmpresa, NomeComputador(), SistemaPrograma(ProgramaAtual())) !=
            OcupacaoEmpresa::DeOutroPC)
        return;
    const QString empresa = codEmpresa == CodEmpresaAtual && !NomeEmpresaAtual.isEmpty()
                                ? NomeEmpresaAtual
                                : QStringLiteral("de código %1").arg(codEmpresa);
    throw ErroBanco(QStringLiteral("A empresa %1 não está mais reservada para este computador "
                                   "(uma restauração ou outro programa liberou a sua reserva); "
                                   "nada foi gravado. Volte à seleção de empresas e abra-a de "
                                   "novo.")
                        .arg(empresa));
}

void DesisteEmpresaRede(int codEmpresa)
{
    TravasDaThread& t = Travas();
    t.aRetomar.remove(codEmpresa);
    t.tomadas.remove(codEmpresa);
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

void RecomecaTravasEmpresa(QSqlDatabase db, int codEmpresaAtual)
{
    for (const int codigo : QSet<int>(Travas().empresas))
        if (codigo != codEmpresaAtual)
            DesisteEmpresaRede(codigo);
    Transacao t(db);
    ExecutaSQL(db, QStringLiteral("DELETE FROM ControleEmpresaRede"));
    if (codEmpresaAtual != 0)
        OcupaEmpresaRede(db, codEmpresaAtual, NomeComputador(), SistemaPrograma(ProgramaAtual()));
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
    const QString empresa = codEmpresa == CodEmpresaAtual && !NomeEmpresaAtual.isEmpty()
                                ? NomeEmpresaAtual
                                : QStringLiteral("de código %1").arg(codEmpresa);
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

bool TrocaEmpresaRede(QSqlDatabase db, int codAnterior, int codNova, const QString& nomePC)
{
    // The message waits until the transaction has ended, so no PC waits on the user's click.
    OcupacaoEmpresa ocupacao = OcupacaoEmpresa::DeOutroPC;
    try {
        Transacao t(db);
        ocupacao = OcupaEmpresaRede(db, codNova, nomePC, SistemaPrograma(ProgramaAtual()));
        if (ocupacao != OcupacaoEmpresa::DeOutroPC) {
            if (codAnterior != 0 && codAnterior != codNova)
                LiberaEmpresaRede(db, codAnterior, nomePC);
            t.confirma();
        }
    } catch (...) {
        if (ocupacao == OcupacaoEmpresa::Tomada)
            DesisteEmpresaRede(codNova);
        throw;
    }
    if (ocupacao == OcupacaoEmpresa::DeOutroPC)
        AvisaEmpresaEmUso(OutroPCComEmpresa(db, codNova, nomePC));
    return ocupacao != OcupacaoEmpresa::DeOutroPC;
}

void LiberaEmpresaDestePC(QSqlDatabase db, int codEmpresa)
{
    if (codEmpresa != 0)
        LiberaEmpresaRede(db, codEmpresa, NomeComputador());
}
