#include "DigitosRepetidos.h"

bool DigitosRepetidos(const QString& numero)
{
    QString digitos = numero;
    digitos.remove(u'.').remove(u'/').remove(u'-');
    return !digitos.isEmpty() && digitos.front().isDigit() &&
           digitos.count(digitos.front()) == digitos.size();
}
