/*
 * Answers questions about a company's closed years straight from the tables encerramentos and
 * lancamentos, keeping no state between calls. A closing counts as complete only with both acpv
 * and ecr true, but the proposal of the next date looks at every row. The single write is the
 * explanatory note.
 */
#include "Encerramentos.h"

#include "core/banco/ExecutaSQL.h"
#include "entries/nucleo/Exercicio.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

// A year with two complete closings appears twice, side by side because of the descending order;
// callers that need distinct years must skip the repeats.
QList<int> AnosEncerrados(QSqlDatabase db, int empresa)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT periodo FROM encerramentos WHERE codempresa = ? AND "
                             "acpv = TRUE AND ecr = TRUE ORDER BY periodo DESC"_s,
                             {empresa});
    QList<int> anos;
    while (q.next())
        anos << q.value(0).toDate().year();
    return anos;
}

bool ExercicioEncerrado(QSqlDatabase db, int empresa, int ano)
{
    // The year is judged by its 1 January alone, through the same check the entries use.
    return VerificaExercicio(db, empresa, {QDate(ano, 1, 1)}, {}).situacao ==
           SituacaoExercicio::Encerrado;
}

QDate DataEncerramentoDoAno(QSqlDatabase db, int empresa, int ano)
{
    // MAX over no rows yields one NULL, which toDate() turns into the invalid date that means "not
    // closed".
    return ValorSQL(db,
                    u"SELECT MAX(periodo) FROM encerramentos WHERE codempresa = ? AND "
                    "acpv = TRUE AND ecr = TRUE AND periodo >= ? AND periodo <= ?"_s,
                    {empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)})
        .toDate();
}

QDate DataUltimoLancamentoEncerramento(QSqlDatabase db, int empresa, int ano)
{
    // Last means the highest codigo, not the latest date: an entry of 30 June posted after one of
    // 31 December is the one returned.
    return ValorSQL(db,
                    u"SELECT lancamento FROM lancamentos WHERE codempresa = ? AND "
                    "lancamento >= ? AND lancamento <= ? AND encerramento = TRUE "
                    "ORDER BY codigo DESC LIMIT 1"_s,
                    {empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)})
        .toDate();
}

QDate PropoeDataEncerramento(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa)
{
    const QDate ultimo =
        ValorSQL(db, u"SELECT MAX(periodo) FROM encerramentos WHERE codempresa = ?"_s, {empresa})
            .toDate();
    // A latest closing of 31/12/2022 proposes 31/12/2023. Only 30/06/2007 stays within its own
    // year, because that year still has its second half to close.
    if (ultimo.isValid())
        return ultimo == QDate(2007, 6, 30) ? QDate(2007, 12, 31)
                                            : QDate(ultimo.year() + 1, 12, 31);
    const QDate primeiro = ValorSQL(db,
                                    u"SELECT MIN(lancamento) FROM lancamentos WHERE "
                                    "codempresa = ? AND "_s +
                                        programa.filtroRegime(),
                                    {empresa})
                               .toDate();
    return primeiro.isValid() ? QDate(primeiro.year(), 12, 31) : QDate();
}

bool ExistemLancamentosModalidade(QSqlDatabase db, int empresa,
                                  const ProgramaDemonstracoes& programa)
{
    return !ValorSQL(db,
                     u"SELECT codigo FROM lancamentos WHERE codempresa = ? AND "_s +
                         programa.filtroRegime() + u" LIMIT 1"_s,
                     {empresa})
                .isNull();
}

bool GravaNotaExplicativa(QSqlDatabase db, int empresa, int ano, const QString& nota)
{
    // The dates are bound twice, for the updated rows and for the subquery. When the year has no
    // row the subquery is NULL, the condition is not true and nothing is updated, so the result is
    // false.
    const QDate inicio(ano, 1, 1), fim(ano, 12, 31);
    // One statement: the check of the first row and the update see the same rows.
    return ExecutaComando(db,
                          u"UPDATE encerramentos SET NotaExplicativa = ? WHERE codempresa = ? AND "
                          "periodo >= ? AND periodo <= ? AND (SELECT e.ecr FROM encerramentos e "
                          "WHERE e.codempresa = ? AND e.periodo >= ? AND e.periodo <= ? ORDER "
                          "BY e.periodo, e.codigo LIMIT 1) = TRUE"_s,
                          {nota, empresa, inicio, fim, empresa, inicio, fim}) > 0;
}
