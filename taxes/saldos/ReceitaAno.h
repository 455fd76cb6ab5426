#pragma once

#include <QDate>
#include <QSqlDatabase>

// The company's revenue from 1 January of a date's year to the end of that date's month, over
// groups of the older chart (plano): amounts credited to the group's accounts less amounts
// debited to them, closing entries left out, in cents.

// Groups 3.1.1 and 3.1.2.
qint64 ReceitaPrincipalAno(QSqlDatabase db, int empresa, const QDate& data);

// Group 3.1.3.
qint64 ReceitaGrupo313Ano(QSqlDatabase db, int empresa, const QDate& data);

// The same for the current company on the program's connection, in reais.
double SomaReceitaPrincipalAno(const QDate& data);
double SomaReceitaGrupo313Ano(const QDate& data);
