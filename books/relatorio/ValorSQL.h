#pragma once

#include <QString>

// The SQL expression of an entry's value in whole cents (the column valor, or the given one), so
// the books sum amounts in cents on the database too.
inline QString CentavosSQL(const QString& coluna = QStringLiteral("valor"))
{
    return QStringLiteral("CAST(ROUND(COALESCE(%1, 0) * 100) AS BIGINT)").arg(coluna);
}
