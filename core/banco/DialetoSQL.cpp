#include "DialetoSQL.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Indexes of the characters that lie outside quoted text, as a mask.
QVector<bool> ForaDeAspas(const QString& sql)
{
    QVector<bool> fora(sql.size(), true);
    QChar aspa;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!aspa.isNull()) {
            fora[i] = false;
            if (c == aspa)
                aspa = QChar();
        } else if (c == u'\'' || c == u'"') {
            aspa = c;
            fora[i] = false;
        }
    }
    return fora;
}

QString TopParaLimit(const QString& sql)
{
    static const QRegularExpression top(
        QStringLiteral("^(\\s*SELECT\\s+(?:DISTINCT\\s+)?)TOP\\s+(\\d+)\\s+"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = top.match(sql);
    if (!m.hasMatch())
        return sql;
    QString resto = sql.mid(m.capturedEnd(0)).trimmed();
    if (resto.endsWith(u';'))
        resto.chop(1);
    return m.captured(1) + resto + QStringLiteral(" LIMIT ") + m.captured(2);
}

QString FuncoesDeJuncao(const QString& sql)
{
    static const QRegularExpression chamada(QStringLiteral("\\b(LEFT|RIGHT)(\\s*)\\("),
                                            QRegularExpression::CaseInsensitiveOption);
    const QVector<bool> fora = ForaDeAspas(sql);
    QString saida;
    qsizetype ultimo = 0;
    auto it = chamada.globalMatch(sql);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!fora[m.capturedStart(1)])
            continue;
        saida += QStringView(sql).mid(ultimo, m.capturedStart(1) - ultimo);
        saida += QStringLiteral("jet_") + m.captured(1).toLower() + m.captured(2) + u'(';
        ultimo = m.capturedEnd(0);
    }
    saida += QStringView(sql).mid(ultimo);
    return saida;
}

} // namespace

QString AjustaSQL(const QString& sql, Motor motor)
{
    static thread_local QHash<QString, QString> cache[2];
    QHash<QString, QString>& c = cache[motor == Motor::SQLite ? 0 : 1];
    const auto it = c.constFind(sql);
    if (it != c.constEnd())
        return it.value();
    QString ajustado = TopParaLimit(sql);
    if (motor == Motor::SQLite)
        ajustado = FuncoesDeJuncao(ajustado);
    if (c.size() > 4096)
        c.clear();
    c.insert(sql, ajustado);
    return ajustado;
}
