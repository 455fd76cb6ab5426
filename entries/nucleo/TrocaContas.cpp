/*
 * Moves a company's entries from one account to others, with separate replacements for the debit
 * and credit sides, after checking the years of the entries concerned.
 */
#include "TrocaContas.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"

using namespace Qt::StringLiterals;

ResultadoExercicio TrocaContas(QSqlDatabase db, int empresa, const TrocaDeContas& troca)
{
    Transacao t(db);
    Recordset rs;
    rs.open(db,
            u"SELECT DISTINCT lancamento FROM lancamentos WHERE codempresa = ? AND "
            "(codcdebito = ? OR codccredito = ?)"_s,
            {empresa, troca.origem, troca.origem});
    QList<QDate> datas;
    for (; !rs.eof(); rs.moveNext())
        datas << rs.field(u"lancamento"_s).toDate();
    // The dates are those of every entry holding the old account on either side, so one year that
    // is not open stops the whole exchange before any update.
    const ResultadoExercicio r =
        VerificaExercicio(db, empresa, datas, {troca.origem, troca.novoDebito, troca.novoCredito});
    if (!r.aberto())
        return r;
    // Each update tests only its own side: with origem 10, novoDebito 20 and novoCredito 30, an
    // entry 10/10 becomes 20/30.
    ExecutaComando(db,
                   u"UPDATE lancamentos SET codcdebito = ? WHERE codempresa = ? AND "
                   "codcdebito = ?"_s,
                   {troca.novoDebito, empresa, troca.origem});
    ExecutaComando(db,
                   u"UPDATE lancamentos SET codccredito = ? WHERE codempresa = ? AND "
                   "codccredito = ?"_s,
                   {troca.novoCredito, empresa, troca.origem});
    t.confirma();
    return r;
}
