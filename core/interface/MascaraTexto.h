#pragma once

class QLineEdit;

// The key rule of the free-text boxes (names, addresses, descriptions, logins): the apostrophe
// (code 39) gives 0, the key is dropped; any other code gives the code of the same character in
// upper case, accented letters included. Control keys (Backspace, Enter) pass unchanged.
int MascaraTextoKeyPress(int tecla);

// Puts the free-text rule on a box: typed characters go in upper case, the apostrophe is
// refused, and the whole text is selected when the box gets the focus.
void AplicaMascaraTexto(QLineEdit* caixa);
