#include "interface/ValorDigitado.h"

#include <QRegularExpression>

std::optional<qint64> LeValorDigitado(const QString& texto)
{
    static const QRegularExpression forma(
        QStringLiteral("^(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d*)(?:,(\\d{0,2}))?$"));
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
    if (inteiro.size() > 12)
        return std::nullopt;
    const qint64 centavos =
        inteiro.toLongLong() * 100 + m.captured(3).leftJustified(2, u'0').toLongLong();
    if (centavos > MaiorValorCentavos)
        return std::nullopt;
    return m.captured(1).isEmpty() ? centavos : -centavos;
}

QString TextoValorCentavos(qint64 centavos)
{
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    QString inteiro = QString::number(absoluto / 100);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u'.');
    return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiro + u',' +
           QStringLiteral("%1").arg(absoluto % 100, 2, 10, QChar(u'0'));
}
