#pragma once

#include <QSqlDatabase>
#include <QtGlobal>

// The value of a company's inventory at 31 December of a year, in cents, as the statements and
// the closing read it. The declaration files take it from here alone.
qint64 ValorInventarioDoAno(QSqlDatabase db, int empresa, int ano);
