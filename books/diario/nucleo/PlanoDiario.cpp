/*
 * Turns the chart rows the company sees into a flat list of levels and texts, relying on the
 * query's order instead of links between groups and members.
 */
#include "PlanoDiario.h"

#include "core/banco/ExecutaSQL.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

int NivelConta(const QList<int>& niveis)
{
    // The last non-zero number sets the level: 1.1.2.0.0 gives 3. Missing positions read as 0, and
    // all zeros give 1.
    for (int nivel = 5; nivel > 1; --nivel)
        if (niveis.value(nivel - 1) != 0)
            return nivel;
    return 1;
}

QVector<NoPlanoDiario> LePlanoDiario(QSqlDatabase db, int empresa,
                                     const ProgramaDemonstracoes& programa, TipoPlano variante)
{
    // The root goes in first, so the list has one node even when the query returns no rows.
    QVector<NoPlanoDiario> nos{{0, u"Contas"_s}};
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT N1, N2, N3, N4, N5, descricao FROM planoLPSS WHERE "_s +
                                 programa.filtroPlano(variante) +
                                 u" AND (codempresa = ? OR codempresa = 0) "
                                 "ORDER BY N1, N2, N3, N4, N5, codigo"_s,
                             {empresa});
    while (q.next()) {
        QList<int> niveis;
        QStringList codigo;
        for (int i = 0; i < 5; ++i) {
            niveis << q.value(i).toInt();
            codigo << QString::number(niveis.last());
        }
        nos.append({NivelConta(niveis), codigo.join(u'.') + u" - "_s + q.value(5).toString()});
    }
    return nos;
}
