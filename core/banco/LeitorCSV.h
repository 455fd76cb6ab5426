#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Rows of a CSV text (comma separated, fields quoted with '"' when they hold a comma, a quote or
// a line break, quotes doubled inside). Lines may end in LF or CR LF.
QVector<QStringList> LeCSV(const QString& texto);
