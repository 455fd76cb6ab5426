#pragma once

#include <QSqlDatabase>
#include <QString>

// Whether a failure of the database (its description) is the refusal of the unique index named,
// on either engine: PostgreSQL names the index, SQLite names it only for an index on
// expressions and otherwise lists the index's columns. It reads no table the caller's failed
// transaction could refuse.
bool RecusaDeChaveUnica(QSqlDatabase db, const QString& descricao, const QString& indice);
