#pragma once

#include <QSqlDatabase>

// One transaction for a group of writes that belong together: begun on construction, committed
// by confirma(), rolled back when the object goes out of scope unconfirmed (an exception, an early
// return). On SQLite it takes the write lock at once, so a read-then-write inside it can never be
// refused half-way by another writer. Nested transactions on one connection join the outer one.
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
};
