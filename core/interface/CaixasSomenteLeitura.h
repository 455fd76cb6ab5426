#pragma once

class QWidget;

// A box the user cannot change takes no focus: Tab and the mouse pass over a read-only text box
// (line, text, number), unless its keys open a lookup (TeclasControle.h). A box made editable
// again gets its focus back. A read-only line box shows its text from its start while the focus
// is not in it. Every form follows these rules from its load on.
void CaixasSomenteLeituraSemFoco(QWidget* janela);

// A read-only text, line or number box (the editor inside a combo box or a number box is its
// owner's, not a box of its own).
bool CaixaSomenteLeitura(const QWidget* controle);
