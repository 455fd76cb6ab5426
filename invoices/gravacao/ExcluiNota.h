#pragma once

#include <QSqlDatabase>
#include <QString>

struct ResultadoExclusaoNota {
    bool excluida = false;
    QString recusa; // the closed-year message when the note's year is closed
};

// Deletes the company's note (header, items, tax rows and transport row) in one transaction,
// after the closed-year check on its entry's date (the note's entry date when it has no entry).
// The journal entry stays. A note of another company is not touched.
ResultadoExclusaoNota ExcluiNota(QSqlDatabase db, int empresa, qint64 cdDoc);
