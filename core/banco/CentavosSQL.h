#pragma once

#include "core/numeros/Dinheiro.h"

#include <QString>

// Amounts stored as doubles in whole cents on the database, by the rule of
// numeros/Dinheiro.h, identical on both engines: the SQL function centavos(x), a
// function of the connection on SQLite and, on PostgreSQL, a round of the value as NUMERIC
// (whose round takes an exact half away from zero, where a double's goes to even).

// The SQL expression of an amount in whole cents by that rule (an empty value counts 0), for
// every sum of amounts in cents: SUM(<CentavosSQL("l.valor")>).
inline QString CentavosSQL(const QString& expressao = QStringLiteral("valor"))
{
    return QStringLiteral("centavos(COALESCE(%1, 0))").arg(expressao);
}
