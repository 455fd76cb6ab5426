#include "banco/Transacao.h"
#include "banco/TransacaoAberta.h"

#include "banco/Conexao.h"
#include "banco/ErroBanco.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Open transactions per connection name.
QHash<QString, int>& Profundidade()
{
    static thread_local QHash<QString, int> profundidade;
    return profundidade;
}

void Executa(QSqlDatabase& db, const char* comando)
{
    QSqlQuery q(db);
    const QString sql = QString::fromLatin1(comando);
    if (!q.exec(sql))
        throw ErroBanco(DescricaoErroSQL(sql, q.lastError().text()));
}

} // namespace

Transacao::Transacao(QSqlDatabase db) : db_(db)
{
    int& n = Profundidade()[db_.connectionName()];
    externa_ = n == 0;
    if (externa_)
        Executa(db_, MotorDe(db_) == Motor::SQLite ? "BEGIN IMMEDIATE" : "BEGIN");
    ++n;
}

Transacao::~Transacao()
{
    if (terminada_)
        return;
    --Profundidade()[db_.connectionName()];
    if (externa_) {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

void Transacao::confirma()
{
    if (terminada_)
        return;
    if (externa_)
        Executa(db_, "COMMIT");
    terminada_ = true;
    --Profundidade()[db_.connectionName()];
}

bool HaTransacaoAberta()
{
    for (const int n : std::as_const(Profundidade()))
        if (n > 0)
            return true;
    return false;
}
