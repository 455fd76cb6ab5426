#pragma once

#include "Reconexao.h"

#include <QSqlDatabase>
#include <functional>

// One transaction for a group of writes that belong together: begun on construction, committed
// by confirma(), rolled back when the object goes out of scope unconfirmed (an exception, an early
// return). On SQLite it takes the write lock at once, so a read-then-write inside it can never be
// refused half-way by another writer.
// A transaction opened inside another on the same connection is a savepoint: leaving it without
// confirma() undoes what it wrote and nothing else, and undoes a failure that happened inside it.
// A statement that fails inside a transaction and that no such rollback undid fails the whole
// transaction: every later statement, savepoint and confirma() throw ErroBanco naming the first
// failure, and only the rollback runs. A commit the server answers with a rollback throws, and so
// does one whose write rule no longer holds (ProvaNaConfirmacao: nothing of it is kept).
// A transaction cut by a lost connection fails whole: its statements and its commit throw
// ErroConexaoPerdida until it ends.
// A read of several statements that must agree with each other (the parts of a book) opens the
// transaction as a snapshot: every statement sees the database as it was when the first began,
// whatever other connections commit meanwhile (PostgreSQL: REPEATABLE READ, READ ONLY; SQLite: a
// deferred transaction, which reads one state of the file and takes no write lock). Inside
// another transaction it is a savepoint of that one.
class Transacao {
public:
    enum class Modo { Escrita, Instantaneo };
    explicit Transacao(QSqlDatabase db, Modo modo = Modo::Escrita);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void confirma();

private:
    QSqlDatabase db_;
    int nivel_ = 0; // 1 for the outer transaction, 2 and up for savepoints
    bool terminada_ = false;
    quint64 geracao_ = 0; // the connection's, when it began
};

// Whether the connection has a transaction open.
bool EmTransacao(const QString& nomeConexao);
// Whether the connection's transaction was opened as a snapshot of a read (Modo::Instantaneo).
bool EmInstantaneo(const QString& nomeConexao);
// Whether a transaction of the connection was cut by a lost connection and has not ended yet.
bool TransacaoInterrompida(const QString& nomeConexao);
// Forgets the open transactions of a connection that was lost: their objects end without a
// statement.
void EsqueceTransacoes(const QString& nomeConexao);

// Records a statement the database refused on the connection: inside a transaction it fails the
// transaction (up to the savepoint that undoes it). Outside one it does nothing.
void RegistraFalhaNaTransacao(const QString& nomeConexao, const QString& descricao);
// Throws ErroBanco naming the first failure when the connection's transaction has failed.
void VerificaTransacaoSemFalha(const QString& nomeConexao);

// The rule every write of the program's data keeps (a company held by this program): it runs
// before the first write of each transaction, and before every write outside one, and throws
// ErroBanco to refuse it. Writes of the company lock table itself do not run it. One rule for the
// whole program; none until it is set. Outside a transaction the rule may keep what it proved
// until GeracaoDaProvaDaRegra() of its connection changes.
void DefineRegraDeEscrita(std::function<void(QSqlDatabase)> regra);
// What the rule proves again at the commit of a PostgreSQL transaction it ran in: `comando`, a
// statement the commit's own round trip runs just before COMMIT (empty: nothing to prove), fails
// with SQLSTATE EstadoProvaRecusada when what the rule proved no longer holds; the transaction
// then rolls back and confirma() throws ErroBanco with `recusa`'s text, asked once the rollback
// is done (it may read the database). None until it is set.
inline constexpr char EstadoProvaRecusada[] = "QR001";
struct ProvaNaConfirmacao {
    std::function<QByteArray(QSqlDatabase)> comando;
    std::function<QString(QSqlDatabase)> recusa;
};
void DefineProvaNaConfirmacao(ProvaNaConfirmacao prova);
// Runs the rule for a statement of the suite's SQL when it writes (INSERT, UPDATE, DELETE).
void AplicaRegraDeEscrita(QSqlDatabase db, const QString& sql);
// Runs the rule for rows written into a table by the layer's bulk paths.
void AplicaRegraDeEscritaNaTabela(QSqlDatabase db, const QString& tabela);
// Runs the statement the rule was applied for, through ExecutaComReconexao (`executa` may run
// more than once). Outside a transaction on SQLite a rule that stood on what it proved before is
// checked again by the write's own commit: a commit that finds another connection's commit since
// the proof is undone, and the write runs again in a transaction that proves the hold first.
bool ExecutaEscrita(QSqlDatabase db, TipoComando tipo, const std::function<bool()>& executa);
// Counts, on this thread, what can change what the rule proved on the connection: a write of the
// company lock table, what the rule's own module reports (ProvaDaRegraMudou: a lock taken or
// released), the connection forgotten or made again (ConexaoRenovada), on SQLite another
// connection's commit since the mark the rule's proof made (core/banco/VersaoSqlite.h) as far as
// the connection has seen; the write that follows is checked again at its own commit.
quint64 GeracaoDaProvaDaRegra(const QString& nomeConexao);
void ProvaDaRegraMudou();
void ConexaoRenovada(const QString& nomeConexao);
