#include "banco/ExecutaSQL.h"

#include "banco/DialetoSQL.h"
#include "banco/ErroBanco.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <memory>

QVariant ValorParaMotor(const QVariant& valor, bool sqlite)
{
    switch (valor.typeId()) {
    case QMetaType::QDate:
        if (sqlite && !valor.isNull())
            return valor.toDate().toString(Qt::ISODate);
        return valor;
    case QMetaType::QDateTime:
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
    q.setForwardOnly(true);
    const QString texto = AjustaSQL(sql, motor);
    // Statements without values run directly: PostgreSQL cannot prepare DDL or LOCK.
    if (valores.isEmpty()) {
        if (!q.exec(texto))
            throw ErroBanco(DescricaoErroSQL(sql, q.lastError().text()));
        return q;
    }
    if (!q.prepare(texto))
        throw ErroBanco(DescricaoErroSQL(sql, q.lastError().text()));
    for (const QVariant& v : valores)
        q.addBindValue(ValorParaMotor(v, motor == Motor::SQLite));
    if (!q.exec())
        throw ErroBanco(DescricaoErroSQL(sql, q.lastError().text()));
    return q;
}

QVariant ValorSQL(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    if (q.next())
        return q.value(0);
    return {};
}

namespace {

// Prepared writes kept per connection under the caller's text, so a batch of inserts prepares
// its statement once and adjusts its text once.
using ComandosDaConexao = QHash<QString, std::shared_ptr<QSqlQuery>>;
QHash<QString, ComandosDaConexao>& ComandosPreparados()
{
    static thread_local QHash<QString, ComandosDaConexao> comandos;
    return comandos;
}

constexpr qsizetype MaximoComandosPorConexao = 64;

} // namespace

int ExecutaComando(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    if (valores.isEmpty())
        return ExecutaSQL(db, sql).numRowsAffected();
    const Motor motor = MotorDe(db);
    ComandosDaConexao& comandos = ComandosPreparados()[db.connectionName()];
    std::shared_ptr<QSqlQuery>& q = comandos[sql];
    if (!q) {
        if (comandos.size() > MaximoComandosPorConexao) {
            comandos.clear();
            return ExecutaComando(db, sql, valores);
        }
        q = std::make_shared<QSqlQuery>(db);
        if (!q->prepare(AjustaSQL(sql, motor))) {
            const QString erro = DescricaoErroSQL(sql, q->lastError().text());
            comandos.remove(sql);
            throw ErroBanco(erro);
        }
    }
    for (int i = 0; i < valores.size(); ++i)
        q->bindValue(i, ValorParaMotor(valores[i], motor == Motor::SQLite));
    if (!q->exec())
        throw ErroBanco(DescricaoErroSQL(sql, q->lastError().text()));
    return q->numRowsAffected();
}

void EsqueceComandosPreparados(const QString& nomeConexao)
{
    ComandosPreparados().remove(nomeConexao);
}
