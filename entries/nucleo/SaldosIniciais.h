#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The counter-account of opening balances: "2.4.6.1.1" of the standard chart.
constexpr int ContaContrapartidaSaldos = 445;

// One line of the opening balances: an account and its balance (credit balances negative).
struct SaldoInicial {
    int conta = 0;
    double valor = 0;
};

// True when the balances add up to zero, in cents.
bool SaldosSomamZero(const QList<SaldoInicial>& saldos);

// Posts every line as one entry against the counter-account, dated the balances' date, in one
// transaction; a closed year (or the cost group after its closing) throws
// ErroExercicioEncerrado and writes nothing, a balance outside the range of an amount (or not a
// number) ErroBanco naming it, before anything is written.
void GravaSaldosIniciais(QSqlDatabase db, int empresa, const QString& regime, const QDate& data,
                         const QList<SaldoInicial>& saldos);
