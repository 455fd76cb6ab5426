#pragma once

#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>

// The register of closed years as the statements read it. A year is closed when one of the
// company's rows dated in it has both closing steps done.

// The years of the company's complete closings, one per row, latest first.
QList<int> AnosEncerrados(QSqlDatabase db, int empresa);

// Whether the year of the company is closed (the closed-year rule of the entries).
bool ExercicioEncerrado(QSqlDatabase db, int empresa, int ano);

// The closing date of a closed year (its latest complete closing), or an invalid date.
QDate DataEncerramentoDoAno(QSqlDatabase db, int empresa, int ano);

// The date of the year's closing entry posted last (of any book), or an invalid date.
QDate DataUltimoLancamentoEncerramento(QSqlDatabase db, int empresa, int ano);

// The next closing date the wizard proposes: 31 December of the year after the latest closing
// (31/12/2007 after a half-year closing of 30/06/2007), or, before any closing, 31 December of
// the year of the company's first entry of the program's books; invalid without entries.
QDate PropoeDataEncerramento(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa);

// Whether the company has any entry of the program's books.
bool ExistemLancamentosModalidade(QSqlDatabase db, int empresa,
                                  const ProgramaDemonstracoes& programa);

// Stores the explanatory notes on the company's closing rows of the year when the first of
// them has its result closing done; whether any row took them.
bool GravaNotaExplicativa(QSqlDatabase db, int empresa, int ano, const QString& nota);
