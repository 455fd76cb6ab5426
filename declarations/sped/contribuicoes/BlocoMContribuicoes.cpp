/*
 * Turns the PIS and COFINS sums gathered from the detail lines into the block M registers, passing
 * each contribution with its own codes and rate through the same two helpers. The amounts come
 * from the finished sums, so the blocks that feed ApuracaoContribuicoes have to be built first.
 * Two further builders query the database themselves and take no part in those sums.
 */
#include "BlocosContribuicoes.h"

#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// What differs between PIS and COFINS in block M.
struct Contribuicao {
    const char *total, *pagamento, *detalhe, *isenta, *natureza;
    QString receita; // the revenue code of the payment
    qint64 aliquota;
};

// The contribution of the period is its base times the rate, rounded once (not the sum of the
// detail lines' rounded parts).
QList<LinhaSped> Linhas(const Contribuicao& c, const SomaContribuicao& s, bool desde2019)
{
    // Cents in and out, the rate in ten-thousandths of a percent: a base of 1.000,00 (100000) at
    // 0,65 % (6500) gives 650, or 6,50.
    const qint64 valor = ValorNaAliquota(s.base, c.aliquota);
    const QVariant zero = 0.0, t = ReaisContribuicoes(valor);
    QList<LinhaSped> linhas;
    // Seven zeros put the contribution in the eighth field, which ConfereSpedContribuicoes reads
    // back as VL_TOT_CONT_CUM_PER; another count would shift the fields after them.
    QVariantList total(7, zero);
    total << t << zero << zero << t << t;
    linhas << LinhaSped{QString::fromLatin1(c.total), total};
    if (valor > 0)
        linhas << LinhaSped{QString::fromLatin1(c.pagamento), {u"12"_s, c.receita, t}};
    // A small base can round to nothing: 0,50 at 0,65 % is a third of a cent, so the payment line
    // is left out while this one stays. The check compares its base with the detail lines' and
    // reads a missing register as 0.
    if (s.base > 0 || valor > 0) {
        const QVariant b = ReaisContribuicoes(s.base);
        QVariantList d{u"51"_s, b, b};
        if (desde2019)
            d << zero << zero << b;
        d << AliquotaPercentual(c.aliquota) << QVariant() << QVariant() << t << zero << zero << zero
          << zero << t;
        linhas << LinhaSped{QString::fromLatin1(c.detalhe), d};
    }
    return linhas;
}

// One M400 (M800) line per CST of the revenue without contribution, each with its nature; the
// program keeps no nature of revenue per product, so every CST takes the nature the file has
// always written.
QList<LinhaSped> SemContribuicao(const Contribuicao& c, const SomaContribuicao& s)
{
    QList<LinhaSped> linhas;
    for (auto i = s.semContribuicao.cbegin(); i != s.semContribuicao.cend(); ++i) {
        // A CST whose revenue nets to zero or less gets neither of the two lines.
        if (i.value() <= 0)
            continue;
        const QVariant a = ReaisContribuicoes(i.value());
        linhas << LinhaSped{QString::fromLatin1(c.isenta), {i.key(), a, QString(), QString()}}
               << LinhaSped{QString::fromLatin1(c.natureza), {u"101"_s, a, QString(), QString()}};
    }
    return linhas;
}

} // namespace

QList<LinhaSped> BlocoMContribuicoes(const ApuracaoContribuicoes& a, const QDate& fim)
{
    const Contribuicao pis{"M200", "M205", "M210", "M400", "M410", u"810902"_s, AliquotaPis};
    const Contribuicao cofins{"M600", "M605", "M610", "M800", "M810", u"217201"_s, AliquotaCofins};
    // The period's end picks the layout of M210 and M610: 15 fields after the register code from
    // 2019 on, 12 before.
    const bool desde2019 = fim.year() >= 2019;
    return Linhas(pis, a.pis, desde2019) + SemContribuicao(pis, a.pis) +
           Linhas(cofins, a.cofins, desde2019) + SemContribuicao(cofins, a.cofins);
}

QList<LinhaSped> LinhasF550(QSqlDatabase db, const PedidoSpedContribuicoes& p)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT COUNT(*), SUM("_s + CentavosSQL(u"ValorAdm"_s) +
                                 u"), SUM("_s + CentavosSQL(u"ValorPisTrib"_s) + u"), SUM("_s +
                                 CentavosSQL(u"ValorCofinsTrib"_s) +
                                 u") FROM CLFNFItensTrib WHERE CodEmpresa = ? AND DtLancamento "
                                 u"BETWEEN ? AND ? AND CST = '07'"_s,
                             {p.empresa, p.inicio, p.fim});
    // An aggregate without GROUP BY answers one row even when nothing matched, its sums NULL, so
    // the count tells an empty period.
    if (!q.next() || q.value(0).toLongLong() == 0)
        return {};
    return {LinhaSped{u"F550"_s,
                      {ReaisContribuicoes(q.value(1).toLongLong()), u"07"_s, QString(), QString(),
                       0.65, ReaisContribuicoes(q.value(2).toLongLong()), u"07"_s, QString(),
                       QString(), 3.0, ReaisContribuicoes(q.value(3).toLongLong()), QString(),
                       QString(), QString(), QString()}}};
}

QList<LinhaSped> Linhas1900(QSqlDatabase db, const PedidoSpedContribuicoes& p, const QString& cnpj)
{
    // Here the grouping gives no row for a model without invoices, so an empty period answers an
    // empty list.
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT EspecieDoc, SUM("_s + CentavosSQL(u"VlAdm"_s) +
                                 u"), COUNT(*) FROM CLFNotasFiscais WHERE CodEmpresa = ? AND "
                                 u"DtEmissao BETWEEN ? AND ? AND EspecieDoc IN ('01', '1B', "
                                 u"'04', '55') AND NOT "_s +
                                 DocumentoSemValoresSQL(u"SituacaoNotaICMS_IPI"_s) +
                                 u" GROUP BY EspecieDoc ORDER BY EspecieDoc"_s,
                             {p.empresa, p.inicio, p.fim});
    QList<LinhaSped> linhas;
    while (q.next())
        linhas << LinhaSped{u"1900"_s,
                            {cnpj, q.value(0).toString(), QString(), QString(), u"00"_s,
                             ReaisContribuicoes(q.value(1).toLongLong()), q.value(2).toInt(),
                             QString(), QString(), QString(), QString(), QString()}};
    return linhas;
}
