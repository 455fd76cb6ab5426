#include "ValorDigitado.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

qint64 PotenciaDeDez(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

std::optional<qint64> LeValorDigitado(const QString& texto, int decimais)
{
    decimais = std::clamp(decimais, 2, 6);
    const QRegularExpression forma(
        QStringLiteral("^(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d*)(?:,(\\d{0,%1}))?$").arg(decimais));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    // A comma with no digits on either side is no amount; "1," and ",5" are (Backspace leaves
    // such texts).
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    QString inteiro = m.captured(2).remove(u'.');
    if (inteiro.isEmpty())
        inteiro = QStringLiteral("0");
    while (inteiro.size() > 1 && inteiro.front() == u'0')
        inteiro.remove(0, 1);
    // More whole digits than the largest amount has cannot be within it.
    if (inteiro.size() > 13)
        return std::nullopt;
    const qint64 escala = PotenciaDeDez(decimais);
    // Formed in 128 bits: thirteen whole digits in units of a sixth decimal pass 64 bits, and
    // such a box takes only what its units hold.
    const __int128 valor = __int128(inteiro.toLongLong()) * escala +
                           m.captured(3).leftJustified(decimais, u'0').toLongLong();
    const __int128 limite = std::min<__int128>(
        __int128(MaiorValorCentavos + 1) * (escala / 100) - 1, std::numeric_limits<qint64>::max());
    if (valor > limite)
        return std::nullopt;
    return m.captured(1).isEmpty() ? qint64(valor) : -qint64(valor);
}

QString TextoValorCentavos(qint64 centavos, int decimais)
{
    decimais = std::clamp(decimais, 2, 6);
    const qint64 escala = PotenciaDeDez(decimais);
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    QString inteiro = QString::number(absoluto / escala);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u'.');
    return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiro + u',' +
           QStringLiteral("%1").arg(absoluto % escala, decimais, 10, QChar(u'0'));
}

qint64 CentavosDoValor(double valor)
{
    const double centavos = valor * 100.0;
    if (!(std::fabs(centavos) <= double(MaiorValorCentavos)))
        return centavos < 0 ? -(MaiorValorCentavos + 1) : MaiorValorCentavos + 1;
    return std::llround(centavos);
}
