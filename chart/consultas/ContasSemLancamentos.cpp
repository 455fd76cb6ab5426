#include "ContasSemLancamentos.h"

#include "core/banco/ExecutaSQL.h"

#include <QSqlQuery>

QVector<ContaSemLancamentos> LeContasSemLancamentos(QSqlDatabase db)
{
    QSqlQuery q = ExecutaSQL(
        db, QStringLiteral("SELECT p.Codigo, p.Descricao, CASE WHEN EXISTS (SELECT 1 FROM "
                           "lancamentos l WHERE l.codcdebito = p.Codigo) OR EXISTS (SELECT 1 FROM "
                           "lancamentos l WHERE l.codccredito = p.Codigo) THEN 1 ELSE 0 END "
                           "FROM planoLPSS p WHERE p.N5 <> 0 ORDER BY p.Codigo"));
    QVector<ContaSemLancamentos> contas;
    int posicao = 0;
    while (q.next()) {
        ++posicao;
        if (q.value(2).toInt() == 0)
            contas.append({posicao, q.value(0).toInt(), q.value(1).toString()});
    }
    return contas;
}
