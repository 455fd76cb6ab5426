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

// The values an IN list of n values (at most `maximo`) is written with: n taken up to the next of
// 8, 12, 16, 24, 32, 48... (a power of two or one and a half of one) or to `maximo`, the list
// filled with its last value again (a value listed twice gives its rows once). A read of a few
// codes then keeps its text from call to call as their count changes, and its statement prepared
// (LeituraSqliteGuardada), at a third more values at most.
inline qsizetype ValoresDaLista(qsizetype n, qsizetype maximo)
{
    const qsizetype potencia = qsizetype(std::bit_ceil(size_t(std::max<qsizetype>(n, 8))));
    const qsizetype meia = potencia / 4 * 3; // 12 of 16, 24 of 32...
    return std::min(maximo, potencia > 8 && n <= meia ? meia : potencia);
}
