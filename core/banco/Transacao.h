#pragma once

#include <QSqlDatabase>

// One transaction for a group of writes that belong together: begun on construction, committed
// by confirma(), rolled back when the object goes out of scope unconfirmed (an exception, an early
// return). On SQLite it takes the write lock at once, so a read-then-write inside it can never be
// refused half-way by another writer. Nested transactions on one connection join the outer one.
// A transaction cut by a lost connection fails whole: its statements and its commit throw
// ErroConexaoPerdida until it ends.
class Transacao {
public:
    explicit Transacao(QSqlDatabase db);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void confirma();

private:
    QSqlDatabase db_;
    bool externa_ = false;
    bool terminada_ = false;
    quint64 geracao_ = 0; // the connection's, when it began
};

// Whether the connection has a transaction open.
bool EmTransacao(const QString& nomeConexao);
// Whether a transaction of the connection was cut by a lost connection and has not ended yet.
bool TransacaoInterrompida(const QString& nomeConexao);
// Forgets the open transactions of a connection that was lost: their objects end without a
// statement.
void EsqueceTransacoes(const QString& nomeConexao);
