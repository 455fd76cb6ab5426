#pragma once

#include <QString>

// Whether an electronic invoice's access key is 44 digits with a valid check digit (modulo 11,
// weights 2 to 9 from the right).
bool ChaveAcessoValida(const QString& chave);

// The check digit the first 43 digits of a key of 44 digits give; -1 for any other text.
int DigitoDaChave(const QString& chave);

// The model of the document an access key names: its characters 21 and 22 ("55" an NF-e).
QString ModeloDaChave(const QString& chave);
