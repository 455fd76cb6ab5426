#pragma once

#include <QSqlDatabase>
#include <QString>

// Whether the database has the table (names compared without regard to letter case). Tables
// join the schema with the windows that keep them; until then the steps that read or write
// them are left out. Throws ErroBanco when the catalogue cannot be read.
bool ExisteTabela(QSqlDatabase db, const QString& tabela);
