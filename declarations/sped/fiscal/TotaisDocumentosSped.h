#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// What the document blocks hand to the assessment of block E, in cents: the ICMS of the
// analytic lines of the documents the file carries (cancelled documents left out) and the IPI
// of those lines per CFOP and CST. A file without document blocks hands zeros.
struct GrupoIpiSped {
    QString cfop, cst;
    qint64 contabil = 0, base = 0, ipi = 0;
};

struct TotaisDocumentosSped {
    qint64 debitoIcms = 0, creditoIcms = 0;
    QList<GrupoIpiSped> ipi; // the E510 lines, in the order they are written

    // The IPI of the exits (CFOP 5, 6, 7) and of the entries (CFOP 1, 2, 3) of the groups.
    qint64 debitoIpi() const;
    qint64 creditoIpi() const;
};
