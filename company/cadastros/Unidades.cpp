#include "Unidades.h"

#include "core/banco/ExecutaSQL.h"

namespace {

const QString Tabela = QStringLiteral("CInUnidades");
const QString Chave = QStringLiteral("CdUnidade = ? AND CodEmpresa = ?");

} // namespace

std::optional<QString> LeUnidade(QSqlDatabase db, const QString& codigo, int empresa)
{
    QSqlQuery q = ExecutaSQL(db, QStringLiteral("SELECT DsUnidade FROM CInUnidades WHERE ") + Chave,
                             {codigo, empresa});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

RegistroGravado GravaUnidade(QSqlDatabase db, const QString& codigo, const QString& descricao,
                             int empresa)
{
    return GravaRegistro(
        db, Tabela, QStringLiteral("CdUnidade"), codigo, Chave, {codigo, empresa},
        {QStringLiteral("DsUnidade"), QStringLiteral("CodEmpresa"), QStringLiteral("Situacao")},
        {descricao, QString::number(empresa), QStringLiteral("-1")},
        {QStringLiteral("string"), QStringLiteral("long"), QStringLiteral("boolean")});
}

void DesativaUnidade(QSqlDatabase db, const QString& codigo, int empresa)
{
    DesativaRegistro(db, Tabela, Chave, {codigo, empresa});
}

bool ExcluiUnidade(QSqlDatabase db, const QString& codigo, int empresa)
{
    return ExcluiRegistroSemUso(db, Tabela, Chave, {codigo, empresa}, ReferenciasUnidade(), codigo);
}
