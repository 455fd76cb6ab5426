#pragma once

#include <QSqlDatabase>
#include <QString>

// Whether the database has the table (names compared without regard to letter case). Tables
// join the schema with the windows that keep them; until then the steps that read or write
// them are left out.
bool ExisteTabela(QSqlDatabase db, const QString& tabela);
