#pragma once

#include <QString>

// The tables of the schema as the user knows them, for every text that names a table to the user
// (a recovery's account, a copy that could not read a table): "lançamentos", "pessoas (clientes,
// fornecedores...)", never the SQL name.

// The user's name of the table (any letter case); empty for a table the schema does not have.
QString NomeDaTabela(const QString& tabela);

// Whether the table holds the user's own data (entries, notes, companies, people...), and not
// reference data shipped with the database or the system's own records.
bool TabelaDeDadosDoUsuario(const QString& tabela);
