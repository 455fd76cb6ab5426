/*
 * Loads and replaces the revenue history of a presumed-profit company, three amounts per month,
 * kept as cents in memory and as currency units in the table. A save checks the amounts, opens the
 * transaction, locks the table, deletes the company's rows and inserts the new ones, in that
 * order.
 */
#include "HistoricoPresumido.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/Centavos.h"

#include <QDate>
#include <QSqlQuery>

QVector<MesFaturamento> LeHistoricoPresumido(QSqlDatabase db, int empresa)
{
    // Two rows of the same month both come back; nothing here merges them.
    QSqlQuery q = ExecutaSQL(db,
                             QStringLiteral("SELECT data, vendas, servicos, cancelamentos FROM "
                                            "histfat WHERE codempresa = ? ORDER BY data"),
                             {empresa});
    QVector<MesFaturamento> meses;
    while (q.next()) {
        const QDate data = q.value(0).toDate();
        meses << MesFaturamento{data.month(), data.year(), Centavos(q.value(1).toDouble()),
                                Centavos(q.value(2).toDouble()), Centavos(q.value(3).toDouble())};
    }
    return meses;
}

void GravaHistoricoPresumido(QSqlDatabase db, int empresa, const QVector<MesFaturamento>& meses)
{
    // All months are checked before the transaction and the lock, so a refused amount neither
    // holds up other users nor deletes anything.
    for (const MesFaturamento& m : meses)
        ExigeNumerosNosCampos(
            {{QStringLiteral("vendas"), double(m.vendas) / 100.0},
             {QStringLiteral("servicos"), double(m.servicos) / 100.0},
             {QStringLiteral("cancelamentos"), double(m.cancelamentos) / 100.0}},
            QStringLiteral(" de %1/%2").arg(m.mes, 2, 10, QChar(u'0')).arg(m.ano));
    Transacao transacao(db);
    // Two PCs saving at once must not both delete and then both insert.
    BloqueiaTabelaParaCodigo(db, QStringLiteral("histfat"));
    // An empty list would still delete, leaving the company with no history; the window refuses to
    // save one.
    ExecutaComando(db, QStringLiteral("DELETE FROM histfat WHERE codempresa = ?"), {empresa});
    for (const MesFaturamento& m : meses)
        ExecutaComando(db,
                       QStringLiteral("INSERT INTO histfat (codempresa, data, vendas, servicos, "
                                      "cancelamentos) VALUES (?, ?, ?, ?, ?)"),
                       {empresa, QDate(m.ano, m.mes, 1), double(m.vendas) / 100.0,
                        double(m.servicos) / 100.0, double(m.cancelamentos) / 100.0});
    // Reached only when the delete and every insert returned without throwing.
    transacao.confirma();
}
