#include "CreditosAno.h"

#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/numeros/Dinheiro.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QDate>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

bool GrupoContas::contem(const std::array<int, 5>& conta) const
{
    for (int i = 0; i < 5; ++i)
        if (niveis[i] != -1 && niveis[i] != conta[i])
            return false;
    return !soLancamento || conta[4] != 0;
}

qint64 CreditosAno::soma(const ClasseContas& classe, int primeiro, int ultimo) const
{
    qint64 total = 0;
    for (const Credito& c : creditos_) {
        if (c.mes < primeiro || c.mes > ultimo)
            continue;
        for (const GrupoContas& grupo : classe) {
            if (grupo.contem(c.niveis)) {
                total += c.centavos;
                break;
            }
        }
    }
    return total;
}

qint64 CreditosAno::ganhoAtivo(int primeiro, int ultimo) const
{
    qint64 total = 0;
    for (const VendaBem& v : bens_.vendas)
        if (v.mes() >= primeiro && v.mes() <= ultimo)
            total += v.ganho();
    return total;
}

namespace {

// The entry's credit is its note's revenue when a note of the company with items names it.
QString NotaComItensDoLancamento()
{
    return u"EXISTS (SELECT 1 FROM CLFNotasFiscais n INNER JOIN CLFNFItens i ON i.CdDoc = n.CdDoc "
           "WHERE n.CodEmpresa = l.codempresa AND n.CodNotaSS_LP = l.codigo)"_s;
}

void SomaCredito(QVector<CreditosAno::Credito>& creditos, const std::array<int, 5>& niveis, int mes,
                 qint64 centavos)
{
    for (CreditosAno::Credito& c : creditos)
        if (c.niveis == niveis && c.mes == mes) {
            c.centavos += centavos;
            return;
        }
    creditos << CreditosAno::Credito{niveis, mes, centavos};
}

} // namespace

CreditosAno LeCreditosAno(QSqlDatabase db, int empresa, int ano)
{
    const QVariantList valores{empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)};
    // Every credit to the revenue groups at its value, but the gross revenue (group 3.1) of a
    // note's entry, which the note's items give below. The entry of a cancelled, denied or
    // voided note sells nothing: it adds 0, whatever value it was saved with.
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT N1, N2, N3, N4, N5, mes, SUM(c) FROM (SELECT p.N1, p.N2, p.N3, p.N4, "
        "p.N5, MONTH(l.lancamento) AS mes, "_s +
            ValorDoLancamentoSQL(u"l"_s, u"centavos(l.valor)"_s) +
            u" AS c FROM lancamentos l INNER JOIN planoLPSS p ON p.Codigo = l.codccredito "
            "WHERE l.codempresa = ? AND l.LP = TRUE AND p.N1 = 3 "
            "AND l.lancamento >= ? AND l.lancamento <= ? AND NOT (p.N2 = 1 AND "_s +
            NotaComItensDoLancamento() + u")) x GROUP BY N1, N2, N3, N4, N5, mes"_s,
        valores);
    QVector<CreditosAno::Credito> creditos;
    while (q.next()) {
        CreditosAno::Credito c;
        for (int i = 0; i < 5; ++i)
            c.niveis[i] = q.value(i).toInt();
        c.mes = q.value(5).toInt();
        c.centavos = qint64(std::llround(q.value(6).toDouble()));
        creditos << c;
    }
    q.finish();
    // The gross revenue of a note is what it sold: each item's quantity x price less its
    // unconditional discount, with its freight, insurance and other charges, never the IPI or
    // the ICMS-ST the note adds to its total for the buyer to pay (as the PIS and COFINS take
    // it), whatever the entry's value holds of them. A note without values sold nothing.
    QSqlQuery itens = ExecutaSQL(
        db,
        u"SELECT p.N1, p.N2, p.N3, p.N4, p.N5, MONTH(l.lancamento), i.QtProduto, "
        "i.VlPrVeProduto, "_s +
            CentavosSQL(u"i.DescTotItem"_s) + u", "_s + CentavosSQL(u"i.VlFreteItem"_s) + u", "_s +
            CentavosSQL(u"i.VlSeguroItem"_s) + u", "_s + CentavosSQL(u"i.DespAcessoriasItem"_s) +
            u" FROM lancamentos l INNER JOIN planoLPSS p ON p.Codigo = l.codccredito "
            "INNER JOIN CLFNotasFiscais n ON n.CodEmpresa = l.codempresa AND n.CodNotaSS_LP = "
            "l.codigo INNER JOIN CLFNFItens i ON i.CdDoc = n.CdDoc "
            "WHERE l.codempresa = ? AND l.LP = TRUE AND p.N1 = 3 AND p.N2 = 1 "
            "AND l.lancamento >= ? AND l.lancamento <= ? AND NOT "_s +
            DocumentoSemValoresSQL(u"n.SituacaoNotaICMS_IPI"_s),
        valores);
    while (itens.next()) {
        std::array<int, 5> niveis;
        for (int i = 0; i < 5; ++i)
            niveis[i] = itens.value(i).toInt();
        const qint64 receita =
            CentavosDoProduto(itens.value(6).toDouble(), itens.value(7).toDouble()) -
            std::llround(itens.value(8).toDouble()) + std::llround(itens.value(9).toDouble()) +
            std::llround(itens.value(10).toDouble()) + std::llround(itens.value(11).toDouble());
        SomaCredito(creditos, niveis, itens.value(5).toInt(), receita);
    }
    itens.finish();
    return CreditosAno(ano, std::move(creditos), LeBensVendidos(db, empresa, ano));
}
