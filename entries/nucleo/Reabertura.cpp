#include "Reabertura.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"

using namespace Qt::StringLiterals;

QList<QDate> DatasEncerramento(QSqlDatabase db, int empresa)
{
    Recordset rs;
    rs.open(db, u"SELECT periodo FROM encerramentos WHERE codempresa = ?"_s, {empresa});
    QList<QDate> datas;
    for (; !rs.eof(); rs.moveNext())
        datas << rs.field(u"periodo"_s).toDate();
    return datas;
}

void ReabreExercicio(QSqlDatabase db, int empresa, const QDate& data)
{
    const QDate inicio(data.year(), 1, 1);
    const QDate fim(data.year(), 12, 31);
    Transacao t(db);
    // The entries of the year's closings, and closing entries of the year that no closing row
    // claims (written before entries were linked to their closing).
    ExecutaComando(db,
                   u"DELETE FROM lancamentos WHERE codempresa = ? AND encerramento = TRUE AND "
                   "codencerramento IN (SELECT codigo FROM encerramentos WHERE codempresa = ? "
                   "AND periodo >= ? AND periodo <= ?)"_s,
                   {empresa, empresa, inicio, fim});
    ExecutaComando(db,
                   u"DELETE FROM lancamentos WHERE codempresa = ? AND encerramento = TRUE "
                   "AND codencerramento IS NULL AND lancamento >= ? AND lancamento <= ?"_s,
                   {empresa, inicio, fim});
    ExecutaComando(db,
                   u"DELETE FROM encerramentos WHERE codempresa = ? AND periodo >= ? AND "
                   "periodo <= ?"_s,
                   {empresa, inicio, fim});
    t.confirma();
}

void ReabreTodosExercicios(QSqlDatabase db, int empresa)
{
    Transacao t(db);
    ExecutaComando(db, u"DELETE FROM encerramentos WHERE codempresa = ?"_s, {empresa});
    ExecutaComando(db, u"DELETE FROM lancamentos WHERE codempresa = ? AND encerramento = TRUE"_s,
                   {empresa});
    t.confirma();
}
