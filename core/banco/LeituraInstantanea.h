#pragma once

#include "Transacao.h"

#include <QSqlDatabase>

// Holds one snapshot of the database for a read made of several statements (a book and its
// parts), so its parts agree with each other while other PCs save: from construction to the end
// of the scope every statement of the connection sees the database as it was at the first one.
// A read-only transaction that nothing confirms; inside another transaction, a savepoint of it.
class LeituraInstantanea {
public:
    explicit LeituraInstantanea(QSqlDatabase db) : transacao_(db, Transacao::Modo::Instantaneo) {}

private:
    Transacao transacao_;
};
