/*
 * Converts between numbers and Brazilian regional text. Reading goes through LeValorDigitado,
 * whose integer units are divided back into a double; box text goes the other way through
 * TextoValorCentavos. Both clamp decimals to 2..6, so callers must stay in that range for the
 * scales to agree.
 */
#include "core/numeros/TextoValor.h"

#include "core/numeros/Dinheiro.h"
#include "core/numeros/NumeroDigitado.h"

#include <QLocale>
#include <cmath>

namespace {

// The decimals a number of the invoice windows may have (a rate, a reduction, a unit price).
constexpr int DecimaisNumero = 6;

const QLocale& Brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

} // namespace

std::optional<double> LeNumero(const QString& texto)
{
    if (const std::optional<qint64> v = LeValorDigitado(texto, DecimaisNumero))
        return double(*v) / 1e6;
    return std::nullopt;
}

QString TextoCentavos(qint64 valor)
{
    return Brasil().toString(double(valor) / 100.0, 'f', 2);
}

QString TextoNumero(double valor)
{
    // 1234.5 becomes "1.234,500000", then "1234,5"; the loop stops once the comma goes, so 100
    // keeps its zeros.
    QString t = Brasil().toString(valor, 'f', 6);
    t.remove(Brasil().groupSeparator());
    while (t.contains(u',') && (t.endsWith(u'0') || t.endsWith(u',')))
        t.chop(1);
    return t;
}

namespace {

double Escala(int decimais)
{
    return std::pow(10.0, decimais);
}

} // namespace

std::optional<double> LeValorDaCaixa(const QString& texto, int decimais)
{
    if (const std::optional<qint64> v = LeValorDigitado(texto, decimais))
        return double(*v) / Escala(decimais);
    return std::nullopt;
}

QString TextoDaCaixa(double valor, int decimais)
{
    // Rounds to whole units first: 2.5 with 4 decimals is 25000, written "2,5000".
    return TextoValorCentavos(std::llround(valor * Escala(decimais)), decimais);
}

QString TextoDecimais(double valor, int decimais)
{
    QString t = TextoDaCaixa(valor, decimais);
    const qsizetype virgula = t.indexOf(u',');
    // Stops at two decimals: "0,4150" becomes "0,415" and "2,5000" becomes "2,50".
    while (virgula >= 0 && t.size() - virgula - 1 > 2 && t.endsWith(u'0'))
        t.chop(1);
    return t;
}
