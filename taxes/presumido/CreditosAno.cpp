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

// The entry's amount is its note's revenue when a note of the company with items names it.
QString NotaComItensDoLancamento()
{
    return u"EXISTS (SELECT 1 FROM CLFNotasFiscais n INNER JOIN CLFNFItens i ON i.CdDoc = n.CdDoc "
           "WHERE n.CodEmpresa = l.codempresa AND n.CodNotaSS_LP = l.codigo)"_s;
}

// The entries of the year on one side of a revenue account (N1 3): the company's
// presumed-profit entries that credit it (lado codccredito) or debit it (codcdebito), the
// closing entries aside (they carry the year's result, not its revenue); juncoes joins what
// else the reading takes.
QString LadoDaReceita(const QString& lado, const QString& juncoes = {})
{
    return u" FROM lancamentos l INNER JOIN planoLPSS p ON p.Codigo = l.%1 %2"
           "WHERE l.codempresa = ? AND l.LP = TRUE AND p.N1 = 3 "
           "AND (l.encerramento IS NULL OR l.encerramento = FALSE) "
           "AND l.lancamento >= ? AND l.lancamento <= ?"_s.arg(lado, juncoes);
}

// The debit is the reversal of the entry of a note that sold nothing (cancelled, denied or
// voided): an entry of the note's number that debits the revenue account the note's entry
// credited. Both count 0, so the note's revenue is not taken off twice.
QString EstornoDeNotaSemValores()
{
    return u"EXISTS (SELECT 1 FROM CLFNotasFiscais v INNER JOIN lancamentos o ON o.codigo = "
           "v.CodNotaSS_LP WHERE v.CodEmpresa = l.codempresa AND v.NrDoc = TRIM(l.no_doc) AND "
           "o.codccredito = l.codcdebito AND "_s +
           DocumentoSemValoresSQL(u"v.SituacaoNotaICMS_IPI"_s) + u")"_s;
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
    const QVariantList periodo{empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)};
    const QVariantList valores = periodo + periodo;
    // Every credit to the revenue groups at its value less every debit to them (a reversal
    // undoes the credit it reverses), but the gross revenue (group 3.1) of a note's entry, which
    // the note's items give below. The entry of a cancelled, denied or voided note sells
    // nothing: it adds 0, whatever value it was saved with, and so does its reversal.
    const QString valor = ValorDoLancamentoSQL(u"l"_s, u"centavos(l.valor)"_s);
    const auto lado = [](const QString& coluna, const QString& c) {
        return u"SELECT p.N1, p.N2, p.N3, p.N4, p.N5, MONTH(l.lancamento) AS mes, "_s + c +
               u" AS c"_s + LadoDaReceita(coluna) + u" AND NOT (p.N2 = 1 AND "_s +
               NotaComItensDoLancamento() + u")"_s;
    };
    QSqlQuery q =
        ExecutaSQL(db,
                   u"SELECT N1, N2, N3, N4, N5, mes, SUM(c) FROM ("_s +
                       lado(u"codccredito"_s, valor) + u" UNION ALL "_s +
                       lado(u"codcdebito"_s, u"CASE WHEN "_s + EstornoDeNotaSemValores() +
                                                 u" THEN 0 ELSE -("_s + valor + u") END"_s) +
                       u") x GROUP BY N1, N2, N3, N4, N5, mes"_s,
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
    // it), whatever the entry's value holds of them; a note's entry that debits the revenue
    // takes it off alike. A note without values sold nothing.
    const auto itensDoLado = [](const QString& coluna, const QString& sinal) {
        return u"SELECT p.N1, p.N2, p.N3, p.N4, p.N5, MONTH(l.lancamento), i.QtProduto, "
               "i.VlPrVeProduto, "_s +
               CentavosSQL(u"i.DescTotItem"_s) + u", "_s + CentavosSQL(u"i.VlFreteItem"_s) +
               u", "_s + CentavosSQL(u"i.VlSeguroItem"_s) + u", "_s +
               CentavosSQL(u"i.DespAcessoriasItem"_s) + u", "_s + sinal + u" AS sinal"_s +
               LadoDaReceita(coluna,
                             u"INNER JOIN CLFNotasFiscais n ON n.CodEmpresa = l.codempresa AND "
                             "n.CodNotaSS_LP = l.codigo INNER JOIN CLFNFItens i ON i.CdDoc = "
                             "n.CdDoc "_s) +
               u" AND p.N2 = 1 AND NOT "_s + DocumentoSemValoresSQL(u"n.SituacaoNotaICMS_IPI"_s);
    };
    QSqlQuery itens = ExecutaSQL(db,
                                 itensDoLado(u"codccredito"_s, u"1"_s) + u" UNION ALL "_s +
                                     itensDoLado(u"codcdebito"_s, u"-1"_s),
                                 valores);
    while (itens.next()) {
        std::array<int, 5> niveis;
        for (int i = 0; i < 5; ++i)
            niveis[i] = itens.value(i).toInt();
        const qint64 receita =
            CentavosDoProduto(itens.value(6).toDouble(), itens.value(7).toDouble()) -
            std::llround(itens.value(8).toDouble()) + std::llround(itens.value(9).toDouble()) +
            std::llround(itens.value(10).toDouble()) + std::llround(itens.value(11).toDouble());
        SomaCredito(creditos, niveis, itens.value(5).toInt(), itens.value(12).toInt() * receita);
    }
    itens.finish();
    return CreditosAno(ano, std::move(creditos), LeBensVendidos(db, empresa, ano));
}
