#include "ReceitaAno.h"

#include "core/banco/ExecutaSQL.h"

namespace {

// The credits minus the debits of the accounts of plano that meet the group's condition.
double SomaGrupo(QSqlDatabase db, int codEmpresa, const QDate& data, const QString& grupo)
{
    const QDate inicio(data.year(), 1, 1);
    const QDate fim(data.year(), data.month(), data.daysInMonth());
    const QString contas =
        QStringLiteral("(SELECT codigo FROM plano WHERE ") + grupo + QStringLiteral(")");
    const auto soma = [&](const QString& coluna) {
        return ValorSQL(db,
                        QStringLiteral("SELECT SUM(valor) FROM lancamentos WHERE codempresa = ? "
                                       "AND lancamento BETWEEN ? AND ? AND encerramento = FALSE "
                                       "AND ") +
                            coluna + QStringLiteral(" IN ") + contas,
                        {codEmpresa, inicio, fim})
            .toDouble();
    };
    return soma(QStringLiteral("codccredito")) - soma(QStringLiteral("codcdebito"));
}

} // namespace

double SomaReceitaPrincipalAno(QSqlDatabase db, int codEmpresa, const QDate& data)
{
    return SomaGrupo(db, codEmpresa, data,
                     QStringLiteral("idNivel1 = 3 AND idNivel2 = 1 AND idNivel3 IN (1, 2)"));
}

double SomaReceitaGrupo313Ano(QSqlDatabase db, int codEmpresa, const QDate& data)
{
    return SomaGrupo(db, codEmpresa, data,
                     QStringLiteral("idNivel1 = 3 AND idNivel2 = 1 AND idNivel3 = 3"));
}

double ReceitaDoAno(QSqlDatabase db, int codEmpresa, const QDate& data)
{
    return SomaReceitaPrincipalAno(db, codEmpresa, data) +
           SomaReceitaGrupo313Ano(db, codEmpresa, data);
}
