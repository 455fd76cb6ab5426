#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>

// The closed-year rule of every path that adds, changes or deletes an entry. A year of the
// company is closed when one of its closing rows has both steps done (cost of goods sold and
// result accounts); a row with the cost of goods sold alone closes the cost group 4.1.1 of the
// legacy chart. Every closing row of the year counts, not only the first.
enum class SituacaoExercicio { Aberto, Encerrado, ContaDeCustos };

struct ResultadoExercicio {
    SituacaoExercicio situacao = SituacaoExercicio::Aberto;
    int contaCustos = 0; // the first account of the list found in the cost group
    bool aberto() const { return situacao == SituacaoExercicio::Aberto; }
};

// Tests the years of every date of the list (invalid dates are skipped) with the accounts in
// the order given.
ResultadoExercicio VerificaExercicio(QSqlDatabase db, int empresa, const QList<QDate>& datas,
                                     const QList<int>& contas);

// The same for an entry as stored (its date and both accounts); Aberto when the entry does not
// exist in the company.
ResultadoExercicio VerificaExercicioLancamento(QSqlDatabase db, int empresa, qint64 codigo);

// The message of a refusal: "período já encerrado" or the cost-group one.
QString MensagemExercicio(const ResultadoExercicio& r);

// Shows the message of a refused year (title "Aviso", critical icon); true when it was open.
bool AvisaExercicio(const ResultadoExercicio& r);

// True when the company has a closing with the result accounts closed dated in the period; the
// entry lists refuse such a period.
bool PeriodoComEncerramento(QSqlDatabase db, int empresa, const QDate& inicio, const QDate& fim);
