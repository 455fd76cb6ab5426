#pragma once

#include <QString>

// True when every character of the number is the same digit ("00000000000000",
// "111.111.111-11"): their check digits work out, but the Federal Revenue issues no such CNPJ or
// CPF. Points, slashes and hyphens are ignored; an empty text is false.
bool DigitosRepetidos(const QString& numero);
