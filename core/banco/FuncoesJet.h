#pragma once

#include <QSqlDatabase>

// Registers on a SQLite connection the functions the suite's SQL uses on both engines: CLng,
// Year, Month, Day, Mid, Left and Right (as jet_left and jet_right), UCase, Len, and a Unicode
// UPPER and LOWER so that case-blind comparisons hold for accented letters, Centavos, an amount
// in whole cents (banco/CentavosSQL.h), and the collation "portugues" that lists of names sort
// by ("ORDER BY cidade COLLATE portugues").
// On PostgreSQL the same functions and the collation are created with the schema.
void RegistraFuncoesJet(QSqlDatabase db);
