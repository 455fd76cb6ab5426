/*
 * Runs a statement given as a function and, when it fails, finds out whether the lost connection
 * was the cause. If so, the connection is remade and the statement is either run again or reported
 * by exception, depending on its kind and on whether a transaction was open. The sets of
 * connection names that steer this are kept per thread, while the wait and the work after
 * reconnection are shared by the whole program.
 */
#include "Reconexao.h"

#include "Conexao.h"
#include "ExecutaSQL.h"
#include "FalhaServidor.h"
#include "Transacao.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <libpq-fe.h>

namespace {

QSet<QString>& SemReconexao()
{
    // Each thread has its own set, so NaoReconecta counts only for the thread that calls it: call
    // it on the one that uses the connection.
    static thread_local QSet<QString> nomes;
    return nomes;
}

// Connections being made again now: a statement of the work after reconnection that fails the
// same way is reported, not reconnected inside itself.
QSet<QString>& EmReconexao()
{
    static thread_local QSet<QString> nomes;
    return nomes;
}

EsperaReconexao& Espera()
{
    static EsperaReconexao espera{
        [](const QString&, int, int) { QThread::msleep(IntervaloReconexaoMs); }, [] {}};
    return espera;
}

std::function<void(QSqlDatabase)>& AposReconexao()
{
    static std::function<void(QSqlDatabase)> acao;
    return acao;
}

QString Servidor(const QSqlDatabase& db)
{
    // A port that isn't set comes as -1, so the text shows PostgreSQL's default, 5432.
    return QStringLiteral("%1, porta %2").arg(db.hostName()).arg(db.port() > 0 ? db.port() : 5432);
}

QString TextoPerdida(const QSqlDatabase& db)
{
    return QStringLiteral("A conexão com o servidor do banco de dados %1 foi perdida.")
        .arg(Servidor(db));
}

QString TextoSemServidor(const QSqlDatabase& db, const QString& erroMotor)
{
    const QString texto =
        QStringLiteral("A conexão com o servidor do banco de dados %1 foi perdida e não pôde ser "
                       "restabelecida após %2 tentativas. ")
            .arg(Servidor(db))
            .arg(TentativasReconexao) +
        MotivoFalhaServidor(erroMotor, db.databaseName(), db.userName()) +
        QStringLiteral(" Tente de novo.");
    RegistraTextoMotor(texto, erroMotor);
    return texto;
}

QString TextoNaoConcluida(const QSqlDatabase& db, TipoComando tipo, bool emTransacao)
{
    // The server undoes an open transaction when its connection ends, so the text can say that
    // nothing was saved. A commit, or a write outside a transaction, may have finished before its
    // reply was lost, so those get the uncertain text below.
    if (emTransacao && tipo != TipoComando::Confirmacao)
        return TextoPerdida(db) + QStringLiteral(" Nada desta operação foi gravado. A conexão "
                                                 "foi restabelecida: repita a operação.");
    return TextoPerdida(db) +
           QStringLiteral(" A gravação pode ou não ter sido concluída. A conexão foi "
                          "restabelecida: confira os dados antes de repetir a operação.");
}

// Closes the connection, forgets what it kept and opens it again, trying for about fifteen
// seconds; then runs the work after reconnection.
void Reconecta(QSqlDatabase db)
{
    const QString nome = db.connectionName();
    // Prepared statements and transaction state belong to the old session and mean nothing in the
    // next one, so they go before the connection is closed.
    EsqueceComandosPreparados(nome);
    EsqueceTransacoes(nome);
    db.close();
    // Tested after the close: a connection that must not be remade is left closed, not half alive.
    if (SemReconexao().contains(nome) || EmReconexao().contains(nome))
        throw ErroConexaoPerdida(TextoPerdida(db), false);
    EmReconexao().insert(nome);
    // Its destructor runs on every way out, including the throws below, so the name never stays
    // marked. It calls termina even when the first try succeeds and no wait was shown.
    struct Fim {
        QString nome;
        ~Fim()
        {
            EmReconexao().remove(nome);
            Espera().termina();
        }
    } fim{nome};
    const QString aviso = TextoPerdida(db) + QStringLiteral(" Tentando reconectar...");
    // Ten failed tries mean nine waits, 9 × 1500 ms = 13.5 s plus the time of the tries
    // themselves: the tenth failure throws before waiting.
    for (int tentativa = 1; !db.open(); ++tentativa) {
        if (tentativa == TentativasReconexao)
            throw ErroConexaoPerdida(TextoSemServidor(db, db.lastError().databaseText()), false);
        Espera().espera(aviso, tentativa, TentativasReconexao);
    }
    // If the session setup or the registered work fails, the connection is closed again, so the
    // next statement finds it closed and starts over instead of running without them.
    try {
        ConfiguraSessaoPostgreSQL(db);
        ExecutaAposReconexao(db);
    } catch (...) {
        EsqueceComandosPreparados(nome);
        EsqueceTransacoes(nome);
        db.close();
        throw;
    }
}

} // namespace

ErroConexaoPerdida ErroTransacaoInterrompida(const QSqlDatabase& db)
{
    return ErroConexaoPerdida(TextoNaoConcluida(db, TipoComando::Escrita, true), true);
}

TipoComando TipoDoComando(const QString& sql)
{
    // Anything not starting with SELECT counts as a write, even a query that begins with WITH, so
    // in doubt a statement is reported and not repeated.
    static const QRegularExpression leitura(QStringLiteral("^\\s*SELECT\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return leitura.match(sql).hasMatch() ? TipoComando::Leitura : TipoComando::Escrita;
}

bool ConexaoCaiu(const QSqlDatabase& db)
{
    if (MotorDe(db) != Motor::PostgreSQL || !db.isValid())
        return false;
    if (!db.isOpen())
        return true;
    const QVariant alca = db.driver()->handle();
    // The driver's handle is libpq's connection, named by the struct or by its typedef.
    if (qstrcmp(alca.typeName(), "pg_conn*") != 0 && qstrcmp(alca.typeName(), "PGconn*") != 0)
        return false;
    // The variant holds the pointer itself, so its data is the address of a PGconn*, read once to
    // reach the connection.
    PGconn* conexao = *static_cast<PGconn* const*>(alca.constData());
    if (!conexao || PQstatus(conexao) == CONNECTION_BAD)
        return true;
    // A backend ended by the server reports its end before the connection is seen closed: one
    // empty statement tells.
    PQclear(PQexec(conexao, ""));
    return PQstatus(conexao) == CONNECTION_BAD;
}

bool ExecutaComReconexao(QSqlDatabase db, TipoComando tipo, const std::function<bool()>& executa)
{
    const QString nome = db.connectionName();
    VerificaTransacaoSemFalha(nome);
    // The work after reconnection may come through here too; skipping a connection already being
    // remade keeps Reconecta from starting again inside itself.
    if (MotorDe(db) == Motor::PostgreSQL && !EmReconexao().contains(nome)) {
        if (TransacaoInterrompida(nome))
            throw ErroTransacaoInterrompida(db);
        // Closed by a lost connection that could not be made again: nothing has run yet.
        if (db.isValid() && !db.isOpen())
            Reconecta(db);
    }
    if (executa())
        return true;
    if (!ConexaoCaiu(db))
        return false;
    // Read before Reconecta, which forgets the connection's transactions.
    const bool emTransacao = EmTransacao(nome);
    Reconecta(db);
    // A SELECT inside a transaction isn't repeated either: the earlier statements of that
    // transaction are gone.
    if (tipo != TipoComando::Leitura || emTransacao)
        throw ErroConexaoPerdida(TextoNaoConcluida(db, tipo, emTransacao), true);
    // `executa` may thus be called twice, and must be able to start afresh.
    return executa();
}

void NaoReconecta(const QString& nomeConexao)
{
    SemReconexao().insert(nomeConexao);
}

void DefineEsperaReconexao(EsperaReconexao espera)
{
    // Both functions must be set, as Reconecta calls them without testing, and termina must not
    // throw, since it runs in a destructor.
    Espera() = std::move(espera);
}

void DefineAposReconexao(std::function<void(QSqlDatabase)> acao)
{
    AposReconexao() = std::move(acao);
}

void ExecutaAposReconexao(QSqlDatabase db)
{
    if (AposReconexao())
        AposReconexao()(db);
}

void RepeteAposReconexao(const std::function<void()>& escrita)
{
    try {
        escrita();
    } catch (const ErroConexaoPerdida& e) {
        // Without a new connection a second run would be pointless. The second run is the last:
        // its own errors go to the caller.
        if (!e.reconectada())
            throw;
        escrita();
    }
}
