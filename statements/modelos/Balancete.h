#pragma once

#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <functional>

// The trial balance of a date: every analytic account of the company's chart with a balance at
// the date or entries in the date's year up to it, with its balance at the date and at 31
// December of the year before, in cents.

struct LinhaBalancete {
    int codigo = 0; // planoLPSS code
    QString conta;  // "3.1.1.1.4"
    QString descricao;
    qint64 saldo = 0;    // at the date: positive a debit, zero or negative a credit
    qint64 anterior = 0; // at the end of the year before

    // The texts of the four amount columns: debit, credit, previous debit, previous credit; an
    // empty cell holds one blank.
    QStringList celulas() const;
};

struct Balancete {
    QDate data;
    QVector<LinhaBalancete> linhas;
    qint64 debito = 0, credito = 0, debitoAnterior = 0, creditoAnterior = 0; // absolute values
};

// An amount as the trial balance writes it: absolute, thousands points, decimal comma.
QString TextoValorBalancete(qint64 centavos);

// Builds the trial balance; progresso, when given, is told (done, total) after each account.
Balancete MontaBalancete(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                         TipoPlano variante, const QDate& data,
                         const std::function<void(int, int)>& progresso = {});
