/*
 * Matches the sales of a company's assets with the write-offs of their book value, which gives the
 * gain of each sale. LeBensVendidos reads a year's entries and the user's stored choices and
 * passes them to PareiaBens, which pairs them in memory without touching the database.
 * GuardaParDoBem changes a stored choice, which takes effect at the next reading. Pairing goes
 * from the strongest evidence to the weakest: choice, document number, same day.
 */
#include "BensVendidos.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

int VendaBem::mes() const
{
    // 13 lies above any month, so the first sale replaces it; without sales the answer is 0.
    int mes = 13;
    for (const LancamentoBem& v : vendas)
        mes = std::min(mes, v.data.month());
    return vendas.isEmpty() ? 0 : mes;
}

qint64 VendaBem::preco() const
{
    qint64 total = 0;
    for (const LancamentoBem& v : vendas)
        total += v.centavos;
    return total;
}

// The amounts keep their sign, so a reversal lowers the total.
qint64 VendaBem::baixa() const
{
    qint64 total = 0;
    for (const LancamentoBem& b : baixas)
        total += b.centavos;
    return total;
}

qint64 VendaBem::ganho() const
{
    // The inner limit stops reversals larger than the write-offs from raising the gain above the
    // price; the outer one turns a loss into 0. A price of 50.000,00 with write-offs of 40.000,00
    // and -10.000,00 gives 20.000,00.
    return std::max<qint64>(0, preco() - std::max<qint64>(0, baixa()));
}

BensDoAno PareiaBens(const QVector<LancamentoBem>& vendas, const QVector<LancamentoBem>& baixas,
                     const EscolhasPar& escolhas)
{
    BensDoAno bens;
    bens.baixas = baixas;
    // Codes of the write-offs already given to a sale. The passes below check it before taking one
    // and add to it afterwards, so that no write-off is deducted from two sales.
    QSet<int> usadas;
    QHash<int, qsizetype> baixaPorCodigo;
    for (qsizetype i = 0; i < baixas.size(); ++i)
        baixaPorCodigo.insert(baixas[i].codigo, i);
    // The user's choices, whose write-off still exists and no earlier choice took.
    QSet<int> escolhidas;
    for (const LancamentoBem& v : vendas) {
        const auto e = escolhas.constFind(v.codigo);
        if (e == escolhas.cend())
            continue;
        // Starts as the choice of "no write-off", which is what an entry without a value means; a
        // sale with no entry at all is left to the rules.
        VendaBem venda{{v}, {}, RegraPar::SemBaixa};
        if (e->has_value()) {
            const auto b = baixaPorCodigo.constFind(**e);
            if (b == baixaPorCodigo.cend() || usadas.contains(**e))
                continue;
            venda.baixas << baixas[*b];
            venda.regra = RegraPar::Escolhido;
            usadas.insert(**e);
        }
        escolhidas.insert(v.codigo);
        bens.vendas << venda;
    }
    // A document number's sales with its write-offs.
    QHash<QString, qsizetype> porDocumento;
    for (const LancamentoBem& v : vendas) {
        if (escolhidas.contains(v.codigo) || v.documento.isEmpty())
            continue;
        // Later sales of a number join the first one's group, which already took that number's
        // free write-offs, whatever their date or sign.
        const auto d = porDocumento.constFind(v.documento);
        if (d != porDocumento.cend()) {
            bens.vendas[*d].vendas << v;
            continue;
        }
        // Nenhuma says that the rules found nothing, unlike SemBaixa, which the user chose.
        VendaBem venda{{v}, {}, RegraPar::Nenhuma};
        for (const LancamentoBem& b : baixas)
            if (b.documento == v.documento && !usadas.contains(b.codigo)) {
                venda.baixas << b;
                usadas.insert(b.codigo);
            }
        if (!venda.baixas.isEmpty())
            venda.regra = RegraPar::Documento;
        // Stores the index the group is about to get. An index stays good while bens.vendas grows,
        // where a pointer might not.
        porDocumento.insert(v.documento, bens.vendas.size());
        bens.vendas << venda;
    }
    // Without numbers, day by day in the order of the entries.
    for (const LancamentoBem& v : vendas) {
        if (escolhidas.contains(v.codigo) || !v.documento.isEmpty())
            continue;
        VendaBem venda{{v}, {}, RegraPar::Nenhuma};
        // A sale takes a single write-off, the first free one of its day: sales 1 and 2 with
        // write-offs 10 and 11 give 1 with 10 and 2 with 11. Both sides must lack a number.
        for (const LancamentoBem& b : baixas)
            if (b.documento.isEmpty() && b.data == v.data && b.centavos > 0 &&
                !usadas.contains(b.codigo)) {
                venda.baixas << b;
                venda.regra = RegraPar::Dia;
                usadas.insert(b.codigo);
                break;
            }
        bens.vendas << venda;
    }
    // A reversal of that day goes with the write-off it undoes: the one of its amount, else the
    // day's last one.
    for (const LancamentoBem& r : baixas) {
        if (!r.documento.isEmpty() || r.centavos >= 0 || usadas.contains(r.codigo))
            continue;
        VendaBem* destino = nullptr;
        for (VendaBem& v : bens.vendas) {
            // Reading the first write-off is sound here, as the Dia rule is set only together with
            // one.
            if (v.regra != RegraPar::Dia || v.baixas.first().data != r.data)
                continue;
            // Remembered even when the amounts differ, so the last sale of the day is the
            // fallback. With write-offs of 300 and 500, a reversal of -300 goes to the first and
            // one of -200 to the second.
            destino = &v;
            if (v.baixas.first().centavos == -r.centavos)
                break;
        }
        if (destino) {
            destino->baixas << r;
            usadas.insert(r.codigo);
        }
    }
    for (const LancamentoBem& b : baixas)
        if (!usadas.contains(b.codigo))
            bens.baixasSemVenda << b;
    // The passes appended the sales rule by rule; this puts them back in the order of date and
    // code of their first entry.
    std::stable_sort(bens.vendas.begin(), bens.vendas.end(),
                     [](const VendaBem& a, const VendaBem& b) {
                         const LancamentoBem &x = a.vendas.first(), &y = b.vendas.first();
                         return std::pair(x.data, x.codigo) < std::pair(y.data, y.codigo);
                     });
    return bens;
}

BensDoAno LeBensVendidos(QSqlDatabase db, int empresa, int ano)
{
    // The sales and the write-offs, debited and credited, in the order of date and code; the
    // entry of a cancelled, denied or voided note at 0.
    const QString lancamentos =
        u"SELECT %1 AS tipo, l.codigo, l.lancamento, l.no_doc, l.historico, %2"_s +
        ValorDoLancamentoSQL(u"l"_s, u"centavos(l.valor)"_s) +
        u" AS c FROM lancamentos l INNER JOIN planoLPSS p ON p.Codigo = l.%3 WHERE l.codempresa = "
        u"? "
        "AND l.LP = TRUE AND (l.encerramento IS NULL OR l.encerramento = FALSE) AND p.N1 = %4 AND "
        "p.N2 = %5 AND p.N3 = 1 AND p.N4 = 1 AND p.N5 = 1 AND l.lancamento >= ? AND "
        "l.lancamento <= ?"_s;
    const QVariantList periodo{empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)};
    // The arguments are the kind (0 sale, 1 write-off), the sign, the account column and the
    // account's first two levels. The minus makes credits to the write-off account negative, which
    // PareiaBens takes as reversals. The sort by date, code, kind and amount decides who is paired
    // first. The three dates-and-company values repeat once per SELECT.
    QSqlQuery q = ExecutaSQL(
        db,
        lancamentos.arg(u"0"_s, QString(), u"codccredito"_s, u"3"_s, u"4"_s) + u" UNION ALL "_s +
            lancamentos.arg(u"1"_s, QString(), u"codcdebito"_s, u"5"_s, u"1"_s) + u" UNION ALL "_s +
            lancamentos.arg(u"1"_s, u"-"_s, u"codccredito"_s, u"5"_s, u"1"_s) +
            u" ORDER BY 3, 2, 1, 6"_s,
        periodo + periodo + periodo);
    QVector<LancamentoBem> vendas, baixas;
    while (q.next()) {
        // Trimming lets numbers that differ only in outer spaces match, and makes a blank number
        // count as none.
        const LancamentoBem l{q.value(1).toInt(), q.value(2).toDate(),
                              q.value(3).toString().trimmed(), q.value(4).toString().trimmed(),
                              qint64(std::llround(q.value(5).toDouble()))};
        (q.value(0).toInt() == 0 ? vendas : baixas) << l;
    }
    q.finish();
    EscolhasPar escolhas;
    QSqlQuery e = ExecutaSQL(db,
                             u"SELECT CodLancamentoVenda, CodLancamentoBaixa FROM pares_baixa_bem "
                             "WHERE codempresa = ? ORDER BY CodLancamentoVenda"_s,
                             {empresa});
    // A null write-off is kept as an entry without a value, meaning "sold without write-off"; a
    // sale without a row gets no entry.
    while (e.next())
        escolhas.insert(e.value(0).toInt(), e.value(1).isNull()
                                                ? std::nullopt
                                                : std::optional<int>(e.value(1).toInt()));
    return PareiaBens(vendas, baixas, escolhas);
}

// Replaces the stored choice of one sale. With porRegra nothing is stored and the sale returns to
// the rules; otherwise an absent baixa is stored as null, the choice of no write-off.
void GuardaParDoBem(QSqlDatabase db, int empresa, int venda, std::optional<int> baixa,
                    bool porRegra)
{
    Transacao t(db);
    ExecutaComando(db,
                   u"DELETE FROM pares_baixa_bem WHERE codempresa = ? AND CodLancamentoVenda = ?"_s,
                   {empresa, venda});
    // Frees the write-off from any other sale that had chosen it, so the table never holds it
    // twice for the company.
    if (baixa)
        ExecutaComando(
            db, u"DELETE FROM pares_baixa_bem WHERE codempresa = ? AND CodLancamentoBaixa = ?"_s,
            {empresa, *baixa});
    if (!porRegra)
        ExecutaComando(
            db,
            u"INSERT INTO pares_baixa_bem (codempresa, CodLancamentoVenda, "
            "CodLancamentoBaixa) VALUES (?, ?, ?)"_s,
            {empresa, venda, baixa ? QVariant(*baixa) : QVariant(QMetaType(QMetaType::Int))});
    // Comes after the deletes and the insert so that the old choice goes and the new one arrives
    // in a single transaction.
    t.confirma();
}
