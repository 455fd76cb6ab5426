#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>

// The closing dates of the company, in the order stored.
QList<QDate> DatasEncerramento(QSqlDatabase db, int empresa);

// Reopens the year of the date: every closing row of the company in that calendar year and the
// year's closing entries (of every program's books), in one transaction.
void ReabreExercicio(QSqlDatabase db, int empresa, const QDate& data);

// Reopens every closed year of the company.
void ReabreTodosExercicios(QSqlDatabase db, int empresa);
