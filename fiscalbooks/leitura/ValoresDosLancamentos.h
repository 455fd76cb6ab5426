#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <vector>

// The value of each of the notes' entries by the entry's code, read by ranges of the codes
// through the entries' key alone. An entry of another company is none of the notes' and is left
// out; a stored NULL value reads 0.
QHash<qint64, double> ValoresDosLancamentos(QSqlDatabase db, std::vector<qint64> codigos,
                                            int empresa);
