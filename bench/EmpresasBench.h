#pragma once

// The same work in a company of a database that holds others, as an office's server holds many:
// the work in the first company of an empty database beside the same work in the 2nd, 5th and
// 20th company of a shared one, in alternating rounds (bench/TurnosBench.h), the other companies
// filled before a position's rounds and not timed. What a round wrote is removed after it, so
// every round of a position finds the same companies beside its own.

#include "TurnosBench.h"
#include "core/banco/ExecutaSQL.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <utility>

namespace bench {

struct PassosEmpresas {
    // Fills one of the other companies of the shared database (not timed).
    std::function<void(QSqlDatabase, int empresa)> enche;
    // The works in the company, each with its name: milliseconds (a work may prepare the company
    // first, untimed).
    QList<std::pair<QString, std::function<double(QSqlDatabase, int empresa)>>> medidas;
    // Removes what a work wrote (not timed).
    std::function<void(QSqlDatabase, int empresa)> limpa;
};

// The rows of a company in the tables a note and its entry write.
inline void RemoveNotasDaEmpresa(QSqlDatabase db, int empresa)
{
    ExecutaSQL(db,
               QStringLiteral("DELETE FROM LancamentosParcelas WHERE CodLancamento IN (SELECT "
                              "codigo FROM lancamentos WHERE codempresa = ?)"),
               {empresa});
    for (const char* tabela :
         {"CLFNFItensTrib", "CLFNFItens", "LancamentoFrete", "CLFNotasFiscais"})
        ExecutaSQL(
            db,
            QStringLiteral("DELETE FROM %1 WHERE CodEmpresa = ?").arg(QString::fromLatin1(tabela)),
            {empresa});
    ExecutaSQL(db, QStringLiteral("DELETE FROM lancamentos WHERE codempresa = ?"), {empresa});
}

// Prints one line per work and position: the work there against the first company, the median
// of the rounds' ratios with their range and the load. Companies are numbered from `primeira`.
inline void MedeEmpresas(const QString& motor, QSqlDatabase compartilhado, QSqlDatabase vazio,
                         int primeira, const PassosEmpresas& p)
{
    int outras = 0, rodada = 0;
    for (const int posicao : {2, 5, 20}) {
        while (outras < posicao - 1)
            p.enche(compartilhado, primeira + outras++);
        for (const auto& [medida, mede] : p.medidas) {
            const auto emUma = [&](QSqlDatabase db) {
                const int empresa = primeira + 1000 + ++rodada;
                const double ms = mede(db, empresa);
                p.limpa(db, empresa);
                return ms;
            };
            const Turnos t =
                EmTurnos([&] { return emUma(vazio); }, [&] { return emUma(compartilhado); });
            const QByteArray linha =
                QStringLiteral("%1 na %2ª empresa").arg(medida).arg(posicao).toUtf8();
            ImprimeTurnos(motor, linha.constData(), "na 1ª", t, "1,2");
        }
    }
}

} // namespace bench
