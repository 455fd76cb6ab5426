#pragma once

#include <QDate>
#include <QSqlDatabase>

// The company's revenue from 1 January of a date's year to the last day of its month, read from
// its journal entries against the revenue groups of the older chart plano: the amounts credited
// to the group's accounts minus those debited to them. Closing entries (and entries whose
// closing flag is empty) are left out; no regime flag is tested. Database errors reach the
// caller as ErroBanco.

// Groups 3.1.1 and 3.1.2.
double SomaReceitaPrincipalAno(QSqlDatabase db, int codEmpresa, const QDate& data);

// Group 3.1.3.
double SomaReceitaGrupo313Ano(QSqlDatabase db, int codEmpresa, const QDate& data);

// The revenue of the year up to the end of the month of data: both sums.
double ReceitaDoAno(QSqlDatabase db, int codEmpresa, const QDate& data);
