#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>

// The closing dates of the company, in the order stored.
QList<QDate> DatasEncerramento(QSqlDatabase db, int empresa);

// Reopens the year of the date, in one transaction under the locks a closing takes: every
// closing row of the company in that calendar year first, then every closing entry of the year
// and the entries linked to those rows (of every program's books).
void ReabreExercicio(QSqlDatabase db, int empresa, const QDate& data);

// Reopens every closed year of the company the same way: its closing rows, then its closing
// entries.
void ReabreTodosExercicios(QSqlDatabase db, int empresa);
