#include "Reabertura.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/MarcadoresSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "entries/nucleo/Exercicio.h"

#include <QSqlQuery>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The locks a closing takes, in its order: the closings' table, then each year of the company
// (the years read once the table is held). A closing and a reopening of one company then never
// interleave, and an entry save of a year waits for the reopening of that year.
void TravaComoEncerramento(QSqlDatabase db, int empresa, const std::function<QList<QDate>()>& anos)
{
    BloqueiaTabelaParaCodigo(db, u"encerramentos"_s);
    QList<std::pair<int, QDate>> datas;
    for (const QDate& d : anos())
        datas << std::pair(empresa, d);
    ExerciciosLidos().trava(db, datas);
}

} // namespace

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
    TravaComoEncerramento(db, empresa, [&] { return QList<QDate>{data}; });
    // The year's closing rows go first, then every closing entry of the year and the entries
    // linked to those rows.
    QSqlQuery linhas = ExecutaSQL(db,
                                  u"DELETE FROM encerramentos WHERE codempresa = ? AND periodo >= "
                                  "? AND periodo <= ? RETURNING codigo"_s,
                                  {empresa, inicio, fim});
    QVariantList valores{empresa, inicio, fim};
    while (linhas.next())
        valores << linhas.value(0).toLongLong();
    const qsizetype ligados = valores.size() - 3;
    ExecutaComando(
        db,
        u"DELETE FROM lancamentos WHERE codempresa = ? AND encerramento = TRUE AND "
        "((lancamento >= ? AND lancamento <= ?)"_s +
            (ligados ? u" OR codencerramento IN (%1)"_s.arg(MarcadoresSQL(ligados)) : QString()) +
            u')',
        valores);
    t.confirma();
}

void ReabreTodosExercicios(QSqlDatabase db, int empresa)
{
    Transacao t(db);
    TravaComoEncerramento(db, empresa, [&] {
        QList<QDate> anos;
        for (const char* sql : {"SELECT DISTINCT periodo FROM encerramentos WHERE codempresa = ?",
                                "SELECT DISTINCT lancamento FROM lancamentos WHERE codempresa = ? "
                                "AND encerramento = TRUE"}) {
            QSqlQuery q = ExecutaSQL(db, QString::fromLatin1(sql), {empresa});
            while (q.next())
                anos << q.value(0).toDate();
        }
        return anos;
    });
    ExecutaComando(db, u"DELETE FROM encerramentos WHERE codempresa = ?"_s, {empresa});
    ExecutaComando(db, u"DELETE FROM lancamentos WHERE codempresa = ? AND encerramento = TRUE"_s,
                   {empresa});
    t.confirma();
}
