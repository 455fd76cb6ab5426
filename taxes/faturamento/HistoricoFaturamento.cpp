/*
 * Reads and rewrites a company's monthly revenue, turning the cents held in memory into whole
 * currency units for the table and back. A save replaces the full set, so the list passed in must
 * be complete: a stored month left out of it is gone afterwards.
 */
#include "HistoricoFaturamento.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/Centavos.h"
#include "taxes/comum/Calendario.h"

QVector<FaturamentoMes> LeFaturamentoAnterior(QSqlDatabase db, int empresa)
{
    Recordset rs;
    rs.open(db,
            QStringLiteral("SELECT Data, RecBruta FROM HistFatSS WHERE CodEmpresa = ? ORDER BY "
                           "Data"),
            {empresa});
    QVector<FaturamentoMes> meses;
    for (; !rs.eof(); rs.moveNext()) {
        const QDate data = rs.field(0).toDate();
        meses << FaturamentoMes{data.month(), data.year(), Centavos(rs.field(1).toDouble())};
    }
    return meses;
}

void GravaFaturamentoAnterior(QSqlDatabase db, int empresa, const QVector<FaturamentoMes>& meses)
{
    // Checked before the transaction opens, so a refused amount stops the save with the table
    // untouched; the suffix tells which month, as in " de 03/2024".
    for (const FaturamentoMes& m : meses)
        ExigeNumerosNosCampos(
            {{QStringLiteral("RecBruta"), double(m.valor) / 100.0}},
            QStringLiteral(" de %1/%2").arg(m.mes, 2, 10, QChar(u'0')).arg(m.ano));
    Transacao transacao(db);
    ExecutaComando(db, QStringLiteral("DELETE FROM HistFatSS WHERE CodEmpresa = ?"), {empresa});
    // February 2024 is dated the 29th; reading takes the month and year and ignores the day.
    for (const FaturamentoMes& m : meses)
        ExecutaComando(
            db,
            QStringLiteral("INSERT INTO HistFatSS (CodEmpresa, Data, RecBruta) VALUES "
                           "(?, ?, ?)"),
            {empresa, QDate(m.ano, m.mes, DiasDoMes(m.mes, m.ano)), double(m.valor) / 100.0});
    transacao.confirma();
}
