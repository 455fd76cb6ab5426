#include "Decimal15.h"

#include <cmath>
#include <cstdio>

namespace {

// The decimal digits of the value, with the place of the point: value = 0.digits x 10^ponto.
struct Digitos {
    bool negativo = false;
    QString digitos; // without leading or trailing zeros; empty for zero
    int ponto = 0;
};

Digitos DigitosDe(double valor)
{
    Digitos d;
    if (valor == 0 || !std::isfinite(valor))
        return d;
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.14e", valor);
    const QString t = QString::fromLatin1(texto);
    const qsizetype e = t.indexOf(u'e');
    QString mantissa = t.left(e);
    d.negativo = mantissa.startsWith(u'-');
    mantissa.remove(u'-').remove(u'.');
    d.ponto = t.mid(e + 1).toInt() + 1;
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    d.digitos = mantissa;
    return d;
}

} // namespace

QString Decimal15(double valor)
{
    const Digitos d = DigitosDe(valor);
    if (d.digitos.isEmpty())
        return QStringLiteral("0");
    QString inteira, fracao;
    if (d.ponto <= 0) {
        inteira = QStringLiteral("0");
        fracao = QString(-d.ponto, u'0') + d.digitos;
    } else if (d.ponto >= d.digitos.size()) {
        inteira = d.digitos + QString(d.ponto - d.digitos.size(), u'0');
    } else {
        inteira = d.digitos.left(d.ponto);
        fracao = d.digitos.mid(d.ponto);
    }
    return (d.negativo ? QStringLiteral("-") : QString()) + inteira +
           (fracao.isEmpty() ? QString() : QStringLiteral(".") + fracao);
}

qint64 InteiroArredondado(double valor, int casas, MeioArredondamento meio)
{
    // Away from a half, the double and its decimal of 15 digits round alike: the digits are
    // needed only near a half or for large values.
    if (casas >= 0 && casas <= 6 && std::isfinite(valor)) {
        constexpr double Potencias[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6};
        const double escalado = valor * Potencias[casas];
        const double fracao = std::fabs(escalado - std::trunc(escalado));
        if (std::fabs(escalado) < 1e9 && std::fabs(fracao - 0.5) > 1e-3)
            return std::llround(escalado);
    }
    const Digitos d = DigitosDe(valor);
    if (d.digitos.isEmpty())
        return 0;
    // The digits kept are those up to the unit of the last decimal asked for.
    const int mantidos = d.ponto + casas;
    if (mantidos < 0)
        return 0;
    const QString todos =
        d.digitos + QString(std::max<qsizetype>(0, mantidos - d.digitos.size()), u'0');
    qint64 inteiro = mantidos == 0 ? 0 : todos.left(mantidos).toLongLong();
    const QString resto = todos.mid(mantidos);
    if (!resto.isEmpty()) {
        const int primeiro = resto.at(0).digitValue();
        const bool exato = resto.mid(1).count(u'0') == resto.size() - 1;
        const bool sobe = meio == MeioArredondamento::LongeDoZero || !exato || inteiro % 2 == 1;
        if (primeiro > 5 || (primeiro == 5 && sobe))
            ++inteiro;
    }
    return d.negativo ? -inteiro : inteiro;
}
