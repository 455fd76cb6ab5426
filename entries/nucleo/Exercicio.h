#pragma once

#include "core/banco/ErroBanco.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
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
// the order given. Inside a transaction it first takes the lock of each of those years of the
// company, the one a closing of the year takes too, so a closing and an entry save of the same
// year never interleave: the answer holds until the transaction ends (PostgreSQL: an advisory
// lock of the transaction per company and year; SQLite: the transaction's write lock already
// keeps every other writer out).
ResultadoExercicio VerificaExercicio(QSqlDatabase db, int empresa, const QList<QDate>& datas,
                                     const QList<int>& contas);

// What one transaction learnt of the years it checked: a batch of entries locks and reads each
// year of a company once, and each account's cost group once.
class ExerciciosLidos {
public:
    // Takes the locks of the years of every date, all at once and in order, before any is read.
    void trava(QSqlDatabase db, const QList<std::pair<int, QDate>>& datasPorEmpresa);
    ResultadoExercicio verifica(QSqlDatabase db, int empresa, const QList<QDate>& datas,
                                const QList<int>& contas);

private:
    struct Flags {
        bool encerrado = false;
        bool custos = false;
    };
    QSet<std::pair<int, int>> travados_;
    QHash<std::pair<int, int>, Flags> flags_;
    QHash<int, bool> contasCustos_;
};

// The same for an entry as stored (its date and both accounts); Aberto when the entry does not
// exist in the company.
ResultadoExercicio VerificaExercicioLancamento(QSqlDatabase db, int empresa, qint64 codigo);

// The message of a refusal: "período já encerrado" or the cost-group one.
QString MensagemExercicio(const ResultadoExercicio& r);

// A save refused inside its transaction because a year it touches is closed; its text is the
// refusal's message.
class ErroExercicioEncerrado : public ErroBanco {
public:
    explicit ErroExercicioEncerrado(const ResultadoExercicio& r)
        : ErroBanco(MensagemExercicio(r)), resultado_(r)
    {
    }
    const ResultadoExercicio& resultado() const { return resultado_; }

private:
    ResultadoExercicio resultado_;
};

// Throws ErroExercicioEncerrado when the answer is not open.
void RecusaExercicioFechado(const ResultadoExercicio& r);

// Shows the message of a refused year (title "Aviso", critical icon); true when it was open.
bool AvisaExercicio(const ResultadoExercicio& r);

// True when the company has a closing with the result accounts closed dated in the period; the
// entry lists refuse such a period.
bool PeriodoComEncerramento(QSqlDatabase db, int empresa, const QDate& inicio, const QDate& fim);
