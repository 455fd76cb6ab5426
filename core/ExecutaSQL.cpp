/*
 * Runs SQL on either engine: AjustaSQL adapts the text, ValorParaMotor the bound values, and a
 * failure is thrown as ErroBanco. ValorSQL builds on ExecutaSQL.
 */
#include "ExecutaSQL.h"

#include "DialetoSQL.h"
#include "ErroBanco.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>

QVariant ValorParaMotor(const QVariant& valor, bool sqlite)
{
    switch (valor.typeId()) {
    case QMetaType::QDate:
        // SQLite has no date type, so the date goes as ISO text, such as "2024-03-05", which also
        // sorts by date.
        if (sqlite && !valor.isNull())
            return valor.toDate().toString(Qt::ISODate);
        return valor;
    case QMetaType::QDateTime:
        // A null date-time stays null, as a null text.
        if (valor.isNull())
            return QVariant(QMetaType::fromType<QString>());
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return valor;
    }
}

QSqlQuery ExecutaSQL(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    const Motor motor = MotorDe(db);
    QSqlQuery q(db);
    // Rows can be read only once, from first to last.
    q.setForwardOnly(true);
    const QString texto = AjustaSQL(sql, motor);
    // Statements without values run directly: PostgreSQL cannot prepare DDL or LOCK.
    if (valores.isEmpty()) {
        if (!q.exec(texto))
            throw ErroBanco(q.lastError().text());
        return q;
    }
    if (!q.prepare(texto))
        throw ErroBanco(q.lastError().text());
    for (const QVariant& v : valores)
        q.addBindValue(ValorParaMotor(v, motor == Motor::SQLite));
    if (!q.exec())
        throw ErroBanco(q.lastError().text());
    return q;
}

QVariant ValorSQL(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    // First column of the first row; no row gives an invalid QVariant.
    if (q.next())
        return q.value(0);
    return {};
}
