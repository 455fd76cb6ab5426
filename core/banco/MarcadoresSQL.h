#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <bit>

// The placeholders of n bound values in a statement's list ("?,?,?"): an IN list or a row's VALUES.
inline QString MarcadoresSQL(qsizetype n)
{
    return QStringList(n, QStringLiteral("?")).join(u',');
}

// The values an IN list of n values (at most `maximo`) is written with: n taken up to a power of
// two, 8 at least, or to `maximo`, the list filled with its last value again (a value listed
// twice gives its rows once). A read of a few codes then keeps its text from call to call as
// their count changes, and its statement prepared (LeituraSqliteGuardada).
inline qsizetype ValoresDaLista(qsizetype n, qsizetype maximo)
{
    return std::min(maximo, qsizetype(std::bit_ceil(size_t(std::max<qsizetype>(n, 8)))));
}
