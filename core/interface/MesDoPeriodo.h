#pragma once

#include <functional>

class QComboBox;
class QLineEdit;

// A month list beside the two date boxes of a period ("Pelo mês"): only a month the user chooses
// from its open list fills the period (preenche, with the month's index). On the closed list the
// arrow keys open the list instead of stepping from month to month, and the wheel changes
// nothing. Once either date no longer holds what the choice filled, the list shows "Mês" again,
// so it never names a month that is not the period. Its "Mês" reads as the list's text, not as
// a disabled box.
void LigaMesAoPeriodo(QComboBox* meses, QLineEdit* inicio, QLineEdit* fim,
                      std::function<void(int mes)> preenche);
