#pragma once

class QLineEdit;

// Enter in an amount box moves the focus on, as Tab does, when the box reads an amount above
// zero; otherwise Enter stays in the box. Either way the box types nothing for it.
void EnterAvancaComValor(QLineEdit* caixa);
