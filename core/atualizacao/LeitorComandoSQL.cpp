/*
 * Splits one line into tokens with a single cursor, i_, that only moves forward. Every read skips
 * blanks first and leaves the cursor just past what it took, so callers must ask for tokens in the
 * order they are written. simbolo and operador leave a token that does not match in place, while
 * exige, exigePalavra and valor throw ErroLinha.
 */
#include "LeitorComandoSQL.h"

#include <QRegularExpression>

QString LeitorLinha::palavra()
{
    pulaBrancos();
    const qsizetype inicio = i_;
    while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == u'_'))
        ++i_;
    return s_.mid(inicio, i_ - inicio).toLower();
}

bool LeitorLinha::simbolo(QChar c)
{
    pulaBrancos();
    if (i_ < s_.size() && s_[i_] == c) {
        ++i_;
        return true;
    }
    return false;
}

void LeitorLinha::exige(QChar c)
{
    if (!simbolo(c))
        throw ErroLinha(QStringLiteral("esperado \"%1\" na posição %2").arg(c).arg(i_ + 1));
}

void LeitorLinha::exigePalavra(const QString& p)
{
    // The word is already consumed when the test fails, so the position reported is the one after
    // it.
    if (palavra() != p)
        throw ErroLinha(QStringLiteral("esperado %1 na posição %2").arg(p.toUpper()).arg(i_ + 1));
}

QString LeitorLinha::operador()
{
    pulaBrancos();
    // Two-character operators come first; otherwise "<=" would be read as "<" and leave "="
    // behind.
    for (const QString& op : {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                              QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">")}) {
        if (QStringView(s_).mid(i_).startsWith(op)) {
            i_ += op.size();
            return op;
        }
    }
    return {};
}

Literal LeitorLinha::valor()
{
    pulaBrancos();
    if (i_ < s_.size() && s_[i_] == u'\'')
        return {Literal::Texto, texto()};
    if (i_ < s_.size() && s_[i_] == u'#') {
        const qsizetype fecha = s_.indexOf(u'#', i_ + 1);
        if (fecha < 0)
            throw ErroLinha(QStringLiteral("data sem o \"#\" final"));
        const QString data = s_.mid(i_ + 1, fecha - i_ - 1).trimmed();
        i_ = fecha + 1;
        return {Literal::Data, data};
    }
    // Tried before palavra(), which would also take digits. The match is anchored at the cursor,
    // so "12abc" gives 12 and leaves "abc".
    static const QRegularExpression numero(QStringLiteral("[+-]?\\d+(\\.\\d+)?"));
    const QRegularExpressionMatch m = numero.match(s_, i_, QRegularExpression::NormalMatch,
                                                   QRegularExpression::AnchorAtOffsetMatchOption);
    if (m.hasMatch()) {
        i_ = m.capturedEnd();
        return {Literal::Numero, m.captured()};
    }
    const qsizetype inicio = i_;
    const QString p = palavra();
    if (p == QLatin1String("null"))
        return {Literal::Nulo, {}};
    if (p == QLatin1String("true") || p == QLatin1String("false"))
        return {Literal::Logico, p};
    throw ErroLinha(QStringLiteral("valor ilegível na posição %1").arg(inicio + 1));
}

bool LeitorLinha::fim()
{
    pulaBrancos();
    return i_ == s_.size();
}

void LeitorLinha::pulaBrancos()
{
    while (i_ < s_.size() && s_[i_].isSpace())
        ++i_;
}

QString LeitorLinha::texto()
{
    QString t;
    // Starts on the opening quote and steps over it. A doubled quote adds one quote and goes on,
    // so 'd''água' gives d'água; a single one ends the text.
    for (++i_; i_ < s_.size(); ++i_) {
        if (s_[i_] != u'\'') {
            t += s_[i_];
            continue;
        }
        if (i_ + 1 < s_.size() && s_[i_ + 1] == u'\'') {
            t += u'\'';
            ++i_;
            continue;
        }
        ++i_;
        return t;
    }
    throw ErroLinha(QStringLiteral("texto sem a aspa final"));
}
