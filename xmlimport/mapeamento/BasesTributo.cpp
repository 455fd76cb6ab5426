/*
 * Turns a three-digit situation code into a number and looks up its base indicator, one switch for
 * ICMS and one for IPI.
 */
#include "BasesTributo.h"

using namespace Qt::StringLiterals;

int NumeroDoCodigo(const QString& codigo)
{
    if (codigo.size() != 3)
        return -1;
    int numero = 0;
    for (const QChar c : codigo) {
        if (c < u'0' || c > u'9')
            return -1;
        // "020" goes 0, 2, 20. Leading zeros vanish, so the length check above is what keeps "20"
        // from passing for "020".
        numero = numero * 10 + (c.unicode() - u'0');
    }
    return numero;
}

QString BuscaBaseICMS(const QString& codigo)
{
    switch (NumeroDoCodigo(codigo)) {
    case 0:
    case 20:
    case 51:
        return u"1"_s;
    case 40:
    case 41:
    case 102:
    case 103:
    case 202:
    case 203:
    case 300:
    case 400:
        return u"2"_s;
    case 50:
    case 90:
    case 101:
    case 201:
    case 500:
    case 900:
        return u"3"_s;
    // Also takes the -1 of a malformed code.
    default:
        return {};
    }
}

QString BuscaBaseIPI(const QString& codigo)
{
    switch (NumeroDoCodigo(codigo)) {
    case 50:
    case 51:
        return u"1"_s;
    case 52:
    case 53:
        return u"2"_s;
    case 54:
    case 55:
    case 99:
        return u"3"_s;
    default:
        return {};
    }
}
