#pragma once

// The bare SQL read a statement benchmark's ratio is taken against.

#include "EmpresaBench.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <benchmark/benchmark.h>
#include <type_traits>

namespace bench {

// Reads every row of `sql` with `valores` bound in order, adding up what `parcela` takes of
// each row so the read is not optimised away.
template <typename Parcela>
void LeituraBruta(QSqlDatabase db, const QString& sql, const QVariantList& valores, Parcela parcela)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& valor : valores)
        q.addBindValue(valor);
    q.exec();
    std::invoke_result_t<Parcela, const QSqlQuery&> soma{};
    while (q.next())
        soma += parcela(q);
    benchmark::DoNotOptimize(soma);
}

// The benchmarks' company's entries in the ordinary books from `inicio` to `fim`, the read the
// ordinary statements are measured against.
inline void LeituraLancamentos(QSqlDatabase db, const QDate& inicio, const QDate& fim)
{
    LeituraBruta(
        db,
        QStringLiteral("SELECT codcdebito, codccredito, valor FROM lancamentos WHERE "
                       "codempresa = ? AND SS = 1 AND lancamento >= ? AND lancamento <= ?"),
        {Empresa, inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate)}, [](const QSqlQuery& q) {
            return q.value(2).toDouble() + q.value(0).toInt() - q.value(1).toInt();
        });
}

} // namespace bench
