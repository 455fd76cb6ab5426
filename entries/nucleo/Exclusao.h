#pragma once

#include <QSqlDatabase>

// Deletes an entry of the company with everything that hangs on it: each of its notes with the
// note's items and item taxes, its freight and its instalments, in one transaction (joining the
// caller's when there is one). False when the entry does not exist in the company.
bool ExcluiLancamento(QSqlDatabase db, int empresa, qint64 codigo);
