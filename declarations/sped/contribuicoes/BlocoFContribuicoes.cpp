#include "BlocosContribuicoes.h"

#include "taxes/presumido/CreditosAno.h"

using namespace Qt::StringLiterals;

namespace {

QVariant R(qint64 centavos)
{
    return ReaisContribuicoes(centavos);
}

} // namespace

BlocoFContribuicoes LinhasF100(QSqlDatabase db, const PedidoSpedContribuicoes& p,
                               ApuracaoContribuicoes& a)
{
    BlocoFContribuicoes f;
    // One line per revenue account with revenue in the period, dated on its last entry: a
    // reversal or a return takes off the revenue it undoes, and an account whose debits reach
    // its credits (an earlier period's revenue reversed) declares nothing.
    for (const ReceitaSemDocumento& r : LeReceitasSemDocumento(db, p.empresa, p.inicio, p.fim)) {
        if (r.centavos <= 0)
            continue;
        const qint64 valor = r.centavos;
        // A revenue subject to both contributions (operation "1", CST 01), its base its value.
        const ParteContribuicao pis = a.pis.parte(u"01"_s, valor, valor);
        const ParteContribuicao cofins = a.cofins.parte(u"01"_s, valor, valor);
        f.receita += valor;
        f.linhas << LinhaSped{u"F100"_s,
                              {u"1"_s, QString(), QString(), r.ultimaData, R(valor), pis.cst,
                               R(pis.base), AliquotaPercentual(a.pis.aliquota), R(pis.valor),
                               cofins.cst, R(cofins.base), AliquotaPercentual(a.cofins.aliquota),
                               R(cofins.valor), QString(), QString(), QString::number(r.conta),
                               QString(), r.descricao}};
    }
    return f;
}
