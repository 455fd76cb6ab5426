#include "banco/CopiaPostgreSQL.h"

#include "banco/ErroBanco.h"

#include <QSqlDriver>
#include <QVariant>
#include <libpq-fe.h>
#include <memory>

namespace {

struct LiberaResultado {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Resultado = std::unique_ptr<PGresult, LiberaResultado>;

PGconn* ConexaoPG(const QSqlDatabase& db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    // The driver hands libpq's connection over as "PGconn*", named by its struct tag.
    const QByteArray tipo = h.isValid() ? QByteArray(h.typeName()) : QByteArray();
    if (tipo != "pg_conn*" && tipo != "PGconn*")
        throw ErroBanco(QStringLiteral("A conexão não é de um servidor PostgreSQL."));
    return *static_cast<PGconn* const*>(h.constData());
}

// One CSV line of COPY: NULL unquoted and empty, every value quoted.
void AcrescentaLinha(QByteArray& dados, const QStringList& valores)
{
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (i > 0)
            dados += ',';
        if (valores[i].isEmpty())
            continue;
        dados += '"';
        dados += valores[i].toUtf8().replace('"', "\"\"");
        dados += '"';
    }
    dados += '\n';
}

[[noreturn]] void Falha(const QString& tabela, PGconn* c)
{
    throw ErroBanco(QStringLiteral("Não foi possível carregar a tabela %1: %2")
                        .arg(tabela, QString::fromUtf8(PQerrorMessage(c)).trimmed()));
}

} // namespace

void CopiaLinhasPostgreSQL(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
                           const QVector<QStringList>& linhas)
{
    PGconn* c = ConexaoPG(db);
    const QByteArray comando = QStringLiteral("COPY %1 (%2) FROM STDIN WITH (FORMAT csv)")
                                   .arg(tabela, colunas.join(u','))
                                   .toUtf8();
    if (Resultado r{PQexec(c, comando.constData())}; PQresultStatus(r.get()) != PGRES_COPY_IN)
        Falha(tabela, c);
    QByteArray dados;
    for (const QStringList& linha : linhas)
        AcrescentaLinha(dados, linha);
    const bool enviado = PQputCopyData(c, dados.constData(), int(dados.size())) == 1;
    const bool encerrado = PQputCopyEnd(c, enviado ? nullptr : "envio interrompido") == 1;
    bool aceito = encerrado;
    while (Resultado r{PQgetResult(c)})
        aceito = aceito && PQresultStatus(r.get()) == PGRES_COMMAND_OK;
    if (!enviado || !aceito)
        Falha(tabela, c);
}
