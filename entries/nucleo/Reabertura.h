#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>

// The closing dates of the company, in the order stored.
QList<QDate> DatasEncerramento(QSqlDatabase db, int empresa);

// Reopens the year of the date, in one transaction: every closing row of the company in that
// calendar year, the entries linked to those rows, and the year's closing entries that no row
// claims (of every program's books).
void ReabreExercicio(QSqlDatabase db, int empresa, const QDate& data);

// Reopens every closed year of the company.
void ReabreTodosExercicios(QSqlDatabase db, int empresa);
