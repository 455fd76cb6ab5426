#include "CopiaPostgreSQL.h"

#include "ErroBanco.h"
#include "MotorNativo.h"

#include <libpq-fe.h>
#include <memory>

namespace {

struct LiberaResultado {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Resultado = std::unique_ptr<PGresult, LiberaResultado>;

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

} // namespace

bool EnviaCopiaPostgreSQL(pg_conn* c, const QByteArray& comando, qsizetype linhas,
                          const std::function<void(QByteArray&, qsizetype)>& poeLinha,
                          QString& erro)
{
    constexpr qsizetype Pedaco = 1 << 15;
    if (Resultado r{PQexec(c, comando.constData())}; PQresultStatus(r.get()) != PGRES_COPY_IN) {
        erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        return false;
    }
    QByteArray dados;
    dados.reserve(Pedaco + Pedaco / 4);
    bool enviado = true;
    for (qsizetype i = 0; i < linhas && enviado; ++i) {
        poeLinha(dados, i);
        if (dados.size() >= Pedaco || i + 1 == linhas) {
            enviado = PQputCopyData(c, dados.constData(), int(dados.size())) == 1;
            dados.resize(0);
        }
    }
    bool aceito = PQputCopyEnd(c, enviado ? nullptr : "envio interrompido") == 1 && enviado;
    while (Resultado r{PQgetResult(c)}) {
        const ExecStatusType situacao = PQresultStatus(r.get());
        aceito = aceito && situacao == PGRES_COMMAND_OK;
        if (situacao == PGRES_COPY_IN || situacao == PGRES_COPY_OUT)
            break; // the copy could not be ended: the connection is gone
    }
    if (!aceito)
        erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
    return aceito;
}

void CopiaLinhasPostgreSQL(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
                           const QVector<QStringList>& linhas)
{
    const QByteArray comando = QStringLiteral("COPY %1 (%2) FROM STDIN WITH (FORMAT csv)")
                                   .arg(tabela, colunas.join(u','))
                                   .toUtf8();
    QString erro;
    if (!EnviaCopiaPostgreSQL(
            AlcaPostgreSQL(db), comando, linhas.size(),
            [&](QByteArray& dados, qsizetype i) { AcrescentaLinha(dados, linhas[i]); }, erro))
        throw ErroBanco(
            QStringLiteral("Não foi possível carregar a tabela %1: %2").arg(tabela, erro));
}
