#pragma once

#include <QDate>
#include <QString>

class QLineEdit;
class QTreeWidget;
class QWidget;

// What the two journal screens share.

// The period of the date boxes, or false after the message of the first bad date (focus on its
// box) or of a final date before the initial one (focus on the initial date).
bool LePeriodoDiario(QLineEdit* dataI, QLineEdit* dataF, QDate& inicio, QDate& fim);

// The entries' list: date, debit, credit, history, document and amount.
QTreeWidget* ListaDiario(QWidget* pai);

// A book number of 0 (empty, or no number) becomes "1"; any other text stays as typed.
void CorrigeNumeroLivro(QLineEdit* numero);
