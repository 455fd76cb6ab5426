#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The balance of one account up to and including a date: debits minus credits of the company's
// entries of the running program's books (regime flag "SS" or "LP"), closing entries included.
// An entry with the account on both sides counts once, as a debit. Summed in whole cents.
qint64 SaldoContaAteDataCentavos(QSqlDatabase db, int empresa, const QString& regime,
                                 const QDate& data, int conta);

// The same for the current company and program, on the program's connection, in reais.
double SaldoContaAteData(const QDate& data, int conta);

// The same balance under the name the balance sheets call; equal for every account and date.
double CalculaSaldoConta(const QDate& data, int conta);
