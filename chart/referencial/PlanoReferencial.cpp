/*
 * Turns the referential chart's rows into a flat list of nodes and replaces an account's link to
 * that chart. Each node carries its own key and its parent's, so a caller that keeps the list's
 * order can hang the nodes in one pass. Two small text rules choose the class read for an account
 * and the codes open to linking.
 */
#include "PlanoReferencial.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// The count in front keeps apart codes whose digits run together: "1.1" gives "N211" and "11"
// gives "N111".
QString ChaveReferencial(const QStringList& segmentos, qsizetype quantos)
{
    return QStringLiteral("N%1").arg(quantos) + segmentos.mid(0, quantos).join(QString());
}

} // namespace

// By the codes' bytes, whatever the server's locale: every code comes after its parent.
QVector<NoReferencial> LePlanoReferencial(QSqlDatabase db, const QString& classe)
{
    QSqlQuery q = classe.isEmpty()
                      ? ExecutaSQL(db, QStringLiteral("SELECT Nivel, Descricao FROM planoRef "
                                                      "ORDER BY Nivel COLLATE \"C\""))
                      : ExecutaSQL(db,
                                   QStringLiteral("SELECT Nivel, Descricao FROM planoRef "
                                                  "WHERE Nivel LIKE ? ORDER BY Nivel COLLATE \"C\""),
                                   {classe + QStringLiteral("%")});
    QVector<NoReferencial> nos;
    while (q.next()) {
        const QString nivel = q.value(0).toString();
        const QStringList segmentos = nivel.split(u'.');
        const qsizetype k = segmentos.size();
        if (k > 6)
            continue;
        // "1.01.02" has three segments: its key is "N310102" and its parent's, built from the
        // first two, is "N2101".
        nos.append({ChaveReferencial(segmentos, k),
                    k == 1 ? QStringLiteral("ROOT") : ChaveReferencial(segmentos, k - 1),
                    nivel + QStringLiteral(" - ") + q.value(1).toString(), k == 4});
    }
    return nos;
}

QString ClasseReferencial(const QString& rotuloConta)
{
    // An empty label gives an empty class, for which LePlanoReferencial reads the whole chart.
    const QString classe = rotuloConta.section(u'.', 0, 0).trimmed();
    return classe.toInt() == 4 ? QStringLiteral("3") : classe;
}

bool NivelReferencialAssociavel(const QString& nivel)
{
    return nivel.size() > 10;
}

bool GravaVinculoReferencial(QSqlDatabase db, int codigoConta, int empresa, const QString& nivel)
{
    Transacao t(db);
    QSqlQuery ref = ExecutaSQL(
        db, QStringLiteral("SELECT Codigo, Descricao FROM planoRef WHERE Nivel = ?"), {nivel});
    if (!ref.next())
        return false;
    // Deleting first keeps a repeated save from adding a second link for the same account and
    // company.
    ExecutaSQL(db,
               QStringLiteral("DELETE FROM RefPlanos WHERE CodPlanoLPSS = ? AND CodEmpresa = ?"),
               {codigoConta, empresa});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO RefPlanos (CodRef, CodPlanoLPSS, NivelRef, Descricao, "
                              "CodEmpresa) VALUES (?, ?, ?, ?, ?)"),
               {ref.value(0).toInt(), codigoConta, nivel, ref.value(1).toString(), empresa});
    t.confirma();
    return true;
}
