#include "ExecutaSQL.h"
#include "BancoDanificado.h"

#include "DialetoSQL.h"
#include "ErroBanco.h"
#include "LeituraDireta.h"
#include "MotorNativo.h"
#include "Reconexao.h"
#include "TextosDoComando.h"
#include "Transacao.h"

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

namespace {

// Whether the engine's results are read as the caller asks for rows. SQLite's are: each
// statement of a connection steps on its own. PostgreSQL's driver would read a forward-only
// result row by row from the connection and drop what is left of it when the next statement
// runs, so there every result is taken whole when its statement runs, and a lookup made while
// the caller walks its rows never costs rows.
bool ApenasAdiante(Motor motor)
{
    return motor == Motor::SQLite;
}

// A statement the database refused: it fails the open transaction, and reaches the caller.
[[noreturn]] void LancaRecusa(const QSqlDatabase& db, const QString& sql, const QString& erroMotor)
{
    const QString descricao = DescricaoErroBanco(db, sql, erroMotor);
    RegistraFalhaNaTransacao(db.connectionName(), descricao);
    throw ErroBanco(descricao);
}

// Runs the adjusted text on q: directly without values (PostgreSQL cannot prepare DDL or LOCK),
// else prepared with the values bound as the engine takes them.
bool Executa(QSqlQuery& q, const QString& texto, const QVariantList& valores, Motor motor)
{
    if (valores.isEmpty())
        return q.exec(texto);
    if (!q.prepare(texto))
        return false;
    for (const QVariant& v : valores)
        q.addBindValue(ValorParaMotor(v, motor == Motor::SQLite));
    return q.exec();
}

// Runs a kept prepared statement with the values bound in their places.
bool ExecutaPreparado(QSqlQuery& q, const QVariantList& valores, Motor motor)
{
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, ValorParaMotor(valores[i], motor == Motor::SQLite));
    return q.exec();
}

} // namespace

QSqlQuery ExecutaSQL(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    RecusaDuranteLeitura(db, sql);
    ExigeTextosDoComando(sql, valores);
    AplicaRegraDeEscrita(db, sql);
    const Motor motor = MotorDe(db);
    const QString texto = AjustaSQL(sql, motor);
    QSqlQuery q;
    const auto executa = [&] {
        q = QSqlQuery(db);
        q.setForwardOnly(ApenasAdiante(motor));
        return Executa(q, texto, valores, motor);
    };
    if (!ExecutaEscrita(db, TipoDoComando(sql), executa))
        LancaRecusa(db, sql, TextoErroMotor(q.lastError()));
    return q;
}

void LeituraInteira(QSqlDatabase db, const QString& sql, const QVariantList& valores,
                    const std::function<void(QSqlQuery&)>& linhas)
{
    const TipoComando tipo = TipoDoComando(sql);
    if (tipo != TipoComando::Leitura) {
        QSqlQuery q = ExecutaSQL(db, sql, valores);
        linhas(q);
        if (q.lastError().isValid())
            LancaRecusa(db, sql, TextoErroMotor(q.lastError()));
        return;
    }
    RecusaDuranteLeitura(db, sql);
    AplicaRegraDeEscrita(db, sql);
    const Motor motor = MotorDe(db);
    const QString texto = AjustaSQL(sql, motor);
    QSqlQuery q;
    // The rows are read inside the run, so an error the engine meets after some of them (or a
    // lost connection) fails the run as one at its start does.
    const auto executa = [&] {
        q = QSqlQuery(db);
        q.setForwardOnly(true);
        if (!Executa(q, texto, valores, motor))
            return false;
        linhas(q);
        return !q.lastError().isValid();
    };
    if (!ExecutaEscrita(db, tipo, executa))
        LancaRecusa(db, sql, TextoErroMotor(q.lastError()));
}

namespace {

// Prepared statements kept per connection under the caller's text (writes, and the reads of
// one value), so a batch prepares each statement once and adjusts its text once.
using ComandosDaConexao = QHash<QString, std::shared_ptr<QSqlQuery>>;
QHash<QString, ComandosDaConexao>& ComandosPreparados()
{
    static thread_local QHash<QString, ComandosDaConexao> comandos;
    return comandos;
}

constexpr qsizetype MaximoComandosPorConexao = 64;

// The kept prepared statement of the text, prepared now when there is none; false, with the
// database's refusal in q, when it cannot be prepared.
bool ComandoPreparado(QSqlDatabase db, const QString& sql, Motor motor,
                      std::shared_ptr<QSqlQuery>& q)
{
    ComandosDaConexao& comandos = ComandosPreparados()[db.connectionName()];
    if (const auto guardado = comandos.constFind(sql); guardado != comandos.cend()) {
        q = *guardado;
        return true;
    }
    if (comandos.size() > MaximoComandosPorConexao)
        comandos.clear();
    q = std::make_shared<QSqlQuery>(db);
    q->setForwardOnly(ApenasAdiante(motor));
    if (!q->prepare(AjustaSQL(sql, motor)))
        return false;
    comandos.insert(sql, q);
    return true;
}

} // namespace

int ExecutaComando(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    if (valores.isEmpty())
        return ExecutaSQL(db, sql).numRowsAffected();
    RecusaDuranteLeitura(db, sql);
    ExigeTextosDoComando(sql, valores);
    AplicaRegraDeEscrita(db, sql);
    const Motor motor = MotorDe(db);
    std::shared_ptr<QSqlQuery> q;
    const auto executa = [&] {
        return ComandoPreparado(db, sql, motor, q) && ExecutaPreparado(*q, valores, motor);
    };
    if (!ExecutaEscrita(db, TipoComando::Escrita, executa))
        LancaRecusa(db, sql, TextoErroMotor(q->lastError()));
    return q->numRowsAffected();
}

QVariant ValorSQL(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    if (valores.isEmpty()) {
        QSqlQuery q = ExecutaSQL(db, sql);
        return q.next() ? q.value(0) : QVariant();
    }
    RecusaDuranteLeitura(db, sql);
    ExigeTextosDoComando(sql, valores);
    AplicaRegraDeEscrita(db, sql);
    const Motor motor = MotorDe(db);
    std::shared_ptr<QSqlQuery> q;
    QVariant valor;
    // The value is read and the statement finished in the run, so a write that returns it
    // commits there.
    const auto executa = [&] {
        if (!ComandoPreparado(db, sql, motor, q) || !ExecutaPreparado(*q, valores, motor))
            return false;
        valor = q->next() ? q->value(0) : QVariant();
        q->finish();
        return true;
    };
    if (!ExecutaEscrita(db, TipoDoComando(sql), executa))
        LancaRecusa(db, sql, TextoErroMotor(q->lastError()));
    return valor;
}

void EsqueceComandosPreparados(const QString& nomeConexao)
{
    ComandosPreparados().remove(nomeConexao);
    EsqueceComandosNativos(nomeConexao);
    ConexaoRenovada(nomeConexao);
}
