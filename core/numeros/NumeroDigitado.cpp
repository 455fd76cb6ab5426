#include "NumeroDigitado.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <limits>

namespace {

qint64 PotenciaDeDez(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A number's parts as read: its sign, its whole digits (points taken away) and its decimals.
struct Partes {
    bool negativo = false;
    QString inteiro;
    QString decimais;
};

// The parts of a text of the regional form, or of the form with a point as the decimal sign
// where that is the only reading the text allows.
std::optional<Partes> PartesDoTexto(const QString& bruto, int decimais)
{
    const QString texto = bruto.trimmed();
    static const QRegularExpression regional(
        QStringLiteral("^(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d*)(?:,(\\d*))?$"));
    static const QRegularExpression ponto(QStringLiteral("^(-?)(\\d+)\\.(\\d+)$"));
    const QRegularExpressionMatch m = regional.match(texto);
    // A lone point and no comma: "1.234" separates thousands only where the box takes fewer than
    // three decimals, and "0.500" never does.
    const bool umPonto = m.hasMatch() && m.captured(2).count(u'.') == 1 && !texto.contains(u',');
    Partes p;
    if (m.hasMatch() && !(umPonto && m.captured(2).startsWith(u'0'))) {
        if (umPonto && decimais >= 3)
            return std::nullopt;
        p = {!m.captured(1).isEmpty(), m.captured(2).remove(u'.'), m.captured(3)};
    } else if (const QRegularExpressionMatch d = ponto.match(texto); d.hasMatch()) {
        p = {!d.captured(1).isEmpty(), d.captured(2), d.captured(3)};
    } else {
        return std::nullopt;
    }
    // A comma with no digits on either side is no number; "1," and ",5" are (Backspace leaves
    // such texts).
    if ((p.inteiro.isEmpty() && p.decimais.isEmpty()) || p.decimais.size() > decimais)
        return std::nullopt;
    return p;
}

// A lone "-", the sign typed before any digit: no digit, as an empty box, so 0.
bool SoOSinal(const QString& texto)
{
    return texto.trimmed() == u"-";
}

} // namespace

std::optional<qint64> LeValorDigitado(const QString& texto, int decimais)
{
    if (SoOSinal(texto))
        return 0;
    decimais = std::clamp(decimais, 2, 6);
    const std::optional<Partes> p = PartesDoTexto(texto, decimais);
    if (!p)
        return std::nullopt;
    QString inteiro = p->inteiro.isEmpty() ? QStringLiteral("0") : p->inteiro;
    while (inteiro.size() > 1 && inteiro.front() == u'0')
        inteiro.remove(0, 1);
    // More whole digits than the largest amount has cannot be within it.
    if (inteiro.size() > 13)
        return std::nullopt;
    const qint64 escala = PotenciaDeDez(decimais);
    // Formed in 128 bits: thirteen whole digits in units of a sixth decimal pass 64 bits, and
    // such a box takes only what its units hold.
    const __int128 valor = __int128(inteiro.toLongLong()) * escala +
                           p->decimais.leftJustified(decimais, u'0').toLongLong();
    const __int128 limite = std::min<__int128>(
        __int128(MaiorValorCentavos + 1) * (escala / 100) - 1, std::numeric_limits<qint64>::max());
    if (valor > limite)
        return std::nullopt;
    return p->negativo ? -qint64(valor) : qint64(valor);
}

std::optional<qint64> LeContagemDigitada(const QString& texto, qint64 minimo, qint64 maximo)
{
    if (SoOSinal(texto))
        return minimo <= 0 && maximo >= 0 ? std::optional<qint64>(0) : std::nullopt;
    static const QRegularExpression forma(QStringLiteral("^-?(\\d{1,3}(?:\\.\\d{3})+|\\d+)$"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    QString digitos = t;
    digitos.remove(u'.');
    bool ok = false;
    const qint64 n = digitos.toLongLong(&ok);
    if (!ok || n < minimo || n > maximo)
        return std::nullopt;
    return n;
}

QString TextoValorCentavos(qint64 unidades, int decimais)
{
    decimais = std::clamp(decimais, 2, 6);
    const quint64 escala = quint64(PotenciaDeDez(decimais));
    const quint64 absoluto = unidades < 0 ? 0 - quint64(unidades) : quint64(unidades);
    // Written from its end: the decimals, the comma, the whole part with a point before every
    // three digits, the sign.
    char16_t texto[40];
    char16_t* p = std::end(texto);
    quint64 resto = absoluto % escala;
    for (int i = 0; i < decimais; ++i, resto /= 10)
        *--p = char16_t(u'0' + resto % 10);
    *--p = u',';
    quint64 inteiro = absoluto / escala;
    for (int digitos = 0; digitos == 0 || inteiro; ++digitos, inteiro /= 10) {
        if (digitos && digitos % 3 == 0)
            *--p = u'.';
        *--p = char16_t(u'0' + inteiro % 10);
    }
    if (unidades < 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), std::end(texto) - p);
}
