#pragma once

#include <QList>

class QRect;
class QWidget;

// Tab in reading order, the one rule of every form: the controls that take Tab, by where they
// stand in the form now (hidden, disabled and read-only ones left out), row by row from the top
// and left to right within a row. Controls share a row when they start within the lower one's
// height of each other and overlap by half of it, so a list or a box of several lines stands in
// the row where it begins. Of a group of options that exclude one another only the chosen
// one is a stop (the first when none is), the arrows moving between them. The form that holds
// the focus (a work window or a dialog, with the forms inside it) answers Tab and Shift+Tab by
// it (PassaNaLeitura), so the order follows whatever the form shows.

// A lookup or add button beside a box ("...", "Buscar", "Incluir Hist.") is out of the typing
// path: no Tab stop, pressed from its box by its own key, which its tool tip names (F4 a lookup,
// F2 an add button; a caption's access key as well). A form's stops are worked out with this rule
// applied to its buttons beside boxes.
void BotoesAoLadoForaDaLeitura(QWidget* forma);
// The key that presses a button beside a box from the box, 0 for any other button.
int TeclaDoBotaoAoLado(const QWidget* botao);

// The stops of the form, in reading order.
QList<QWidget*> OrdemDeLeitura(QWidget* forma);

// Moves the focus to the next (or previous) stop of the form that holds it, from the control that
// has it, wrapping round at the ends. False when the form has no stop to move to.
bool PassaNaLeitura(QWidget* forma, bool frente);

// The first stop of the form, or nullptr.
QWidget* PrimeiroNaLeitura(QWidget* forma);

// Whether b stands after a as a window reads: in the same row, to its right; else below it.
bool DepoisNaLeitura(const QRect& a, const QRect& b);

// A text box of several lines hands Tab to the next control as every box does; Ctrl+Tab types a
// tab character in it. For every such box of the form.
void CaixasDeVariasLinhasPassamOTab(QWidget* forma);
