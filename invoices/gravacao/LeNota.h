#pragma once

#include "invoices/modelo/NotaFiscal.h"

#include <QSqlDatabase>
#include <optional>

// The company's note of that code, with its items and tax rows in the order they were written
// and its transport row; nothing when the company has no such note. Each row keeps the stored
// columns the model does not name, so writing the note back changes none of them.
std::optional<NotaFiscal> CarregaNota(QSqlDatabase db, int empresa, qint64 cdDoc);
