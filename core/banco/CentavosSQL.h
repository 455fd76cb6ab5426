#pragma once

#include <QString>
#include <QtGlobal>

// Amounts stored as doubles in whole cents, by one rule on both engines: the value is read as
// its decimal of 15 significant digits (so 10,125 is 10,125 and 0,145 is 0,145, not the binary
// value just below) and an exact half cent goes away from zero (10,125 gives 10,13; -10,125
// gives -10,13). SQLite computes it with a function of the connection, PostgreSQL through
// NUMERIC, whose round goes away from zero.

// The value in whole cents by that rule.
qint64 CentavosDoDecimal(double valor);

// The SQL expression of an amount in whole cents by that rule (an empty value counts 0), for
// every sum of amounts in cents: SUM(<CentavosSQL("l.valor")>).
inline QString CentavosSQL(const QString& expressao = QStringLiteral("valor"))
{
    return QStringLiteral("centavos(COALESCE(%1, 0))").arg(expressao);
}
