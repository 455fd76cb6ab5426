/*
 * Checks instalment amounts against an entry's value in whole cents and inserts the instalments,
 * one statement per row.
 */
#include "Parcelas.h"

#include "Centavos.h"
#include "core/banco/ExecutaSQL.h"

using namespace Qt::StringLiterals;

bool ParcelaAcimaDoTotal(double valorParcela, double valorTotal)
{
    return EmCentavos(valorParcela) > EmCentavos(valorTotal);
}

bool SomaDasParcelasConfere(const QList<Parcela>& parcelas, double valorTotal)
{
    // Cents must match exactly: three instalments of 33.33 make 9999, which fails against 100.00
    // (10000), so one of them has to be 33.34. An empty list matches only a total of zero.
    qint64 soma = 0;
    for (const Parcela& p : parcelas)
        soma += EmCentavos(p.valor);
    return soma == EmCentavos(valorTotal);
}

void InsereParcelas(QSqlDatabase db, qint64 codLancamento, const QList<Parcela>& parcelas)
{
    // An empty tipoLancamento is stored as NULL, not as an empty text.
    for (const Parcela& p : parcelas)
        ExecutaComando(db,
                       u"INSERT INTO LancamentosParcelas (IndicadorCredito, "
                       "DescricaoComplementar, CodCredito, TotalParcelas, ValorTotCredito, "
                       "NParcela, DtVencimentoParcela, ValorParcela, CodLancamento, "
                       "TipoLancamento) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                       {p.indicadorCredito, p.descricaoComplementar, p.codCredito, p.total,
                        p.valorTotalCredito, p.numero, p.vencimento, p.valor, codLancamento,
                        p.tipoLancamento.isEmpty() ? QVariant() : QVariant(p.tipoLancamento)});
}
