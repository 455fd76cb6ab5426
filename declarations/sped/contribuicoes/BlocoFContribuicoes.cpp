#include "BlocosContribuicoes.h"

#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QVariant R(qint64 centavos)
{
    return ReaisContribuicoes(centavos);
}

// The month's revenue booked without a document: the presumed-profit entries that credit an
// account of group 3.1 (the gross revenue of sales and services, the cumulative regime's base)
// and that no note of the company names. Group 3.3 (financial income, rents, other revenue
// outside the activity) is no part of that base. An entry that debits a revenue account reduces
// nothing. In the order of their dates and codes.
QString ReceitasSemDocumentoSQL()
{
    return u"SELECT l.lancamento, "_s + CentavosSQL(u"l.valor"_s) +
           u", l.codccredito, l.historico FROM lancamentos l "
           u"INNER JOIN planoLPSS p ON p.Codigo = l.codccredito "
           u"WHERE l.codempresa = ? AND l.LP = TRUE AND p.N1 = 3 AND p.N2 = 1 "
           u"AND l.lancamento >= ? AND l.lancamento <= ? "
           u"AND NOT EXISTS (SELECT 1 FROM CLFNotasFiscais n WHERE n.CodEmpresa = l.codempresa "
           u"AND n.CodNotaSS_LP = l.codigo) "
           u"ORDER BY l.lancamento, l.codigo"_s;
}

} // namespace

BlocoFContribuicoes LinhasF100(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                               ApuracaoContribuicoes& a)
{
    QSqlQuery q = ExecutaSQL(db, ReceitasSemDocumentoSQL(), {p.empresa, p.inicio, p.fim});
    BlocoFContribuicoes f;
    while (q.next()) {
        const qint64 valor = std::llround(q.value(1).toDouble());
        if (valor <= 0)
            continue;
        // A revenue subject to both contributions (operation "1", CST 01), its base its value.
        const ParteContribuicao pis = a.pis.parte(u"01"_s, valor, valor);
        const ParteContribuicao cofins = a.cofins.parte(u"01"_s, valor, valor);
        f.receita += valor;
        f.linhas << LinhaSped{u"F100"_s,
                              {u"1"_s, QString(), QString(), q.value(0).toDate(), R(valor), pis.cst,
                               R(pis.base), AliquotaPercentual(a.pis.aliquota), R(pis.valor),
                               cofins.cst, R(cofins.base), AliquotaPercentual(a.cofins.aliquota),
                               R(cofins.valor), QString(), QString(), q.value(2).toString(),
                               QString(), q.value(3).toString().trimmed()}};
    }
    return f;
}
