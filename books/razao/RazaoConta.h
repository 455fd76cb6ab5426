#pragma once

#include "core/relatorio/LinhaLivro.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

// The ledger of one account as a service: the accounts a ledger offers for a period and the
// rows of one account. The ledger windows, the trial balance and the SPED writers read it.

struct ContaRazao {
    int codigo = 0;
    QString classificacao; // "2.4.5.1.1"
    QString texto;         // classification, " - " and the account's name
};

// Which movement offers an account whose balance at the final date is zero: entries in the
// period (ledger of one account) or in the calendar year of the final date (numbered ledger).
enum class MovimentoRazao { NoPeriodo, NoAno };

// The chart rows a company sees: SQL condition on the alias "p" and its values.
struct FiltroContas {
    QString sql;
    QVariantList valores;
};

// The running program's chart filter for the current company.
FiltroContas FiltroContasAtual();

// The analytic accounts the company sees, in chart order, that have a balance at the final date
// (entries of the regime, summed in cents) or an entry of either regime in the period or year.
// One grouped query.
QVector<ContaRazao> ContasDoRazao(QSqlDatabase db, int empresa, const QString& regime,
                                  const FiltroContas& filtro, const QDate& inicio, const QDate& fim,
                                  MovimentoRazao movimento);

// What a closing entry's history ("SALDO DA CONTA:...") shows in an account whose number does not
// begin with 2.4.5.1.1: "Transf. p/ Apuração do Resultado do Exercício" in its place, or " >> Para
// ARE" after it.
enum class HistoricoEncerramento { Substitui, Marca };

// The ledger of the account: the opening row (balance up to the day before the start) and one
// row per entry of the regime in the period, in date order (ties by code), with the running
// balance, debit-positive. Cells: date, history, document, debit, credit, balance.
LinhasLivro LinhasRazao(QSqlDatabase db, int empresa, const QString& regime,
                        const ContaRazao& conta, const QDate& inicio, const QDate& fim,
                        HistoricoEncerramento encerramento);
