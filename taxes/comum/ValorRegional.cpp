/*
 * Parses an amount with the Brazilian locale, whatever the system's own locale is.
 */
#include "ValorRegional.h"

#include "Arredondamento.h"

#include <QLocale>

std::optional<qint64> LeValorRegional(const QString& texto)
{
    static const QLocale regional(QLocale::Portuguese, QLocale::Brazil);
    bool ok = false;
    const double valor = regional.toDouble(texto.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    // "1.234,56" is read as 1234.56 and returned as 123456.
    return InteiroArredondado(valor, 2);
}
