#pragma once

#include <QString>
#include <QStringList>

// The placeholders of n bound values in a statement's list ("?,?,?"): an IN list or a row's VALUES.
inline QString MarcadoresSQL(qsizetype n)
{
    return QStringList(n, QStringLiteral("?")).join(u',');
}
