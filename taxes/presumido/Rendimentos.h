#pragma once

#include "Apuracao.h"
#include "CreditosAno.h"

#include <QStringList>

// The income that the IRPJ and the CSLL add to the presumed profit, in cents: each row the
// credits less the debits of its accounts in the period, never below zero. A reversal of more
// than the period's own income of a row undoes an earlier period's income: it lowers no base of
// this period, and what it reverses beyond the period's income is kept apart (estornosAnteriores)
// for the windows to tell as that earlier period's correction.
struct RendimentosPeriodo {
    qint64 rendimentos = 0; // 3.3.1.1.6
    qint64 juros = 0;       // 3.3.1.1.7
    qint64 recuperacao = 0; // 3.3.1.1.10
    qint64 variacao = 0;    // 3.3.1.1.4
    // Other income and gains: the posting accounts of 3.3.1.1, less the accounts above and
    // 3.3.1.1.8, which reaches no base, and the gain on fixed assets sold (each sale to
    // 3.4.1.1.1 less its own book value written off to 5.1.1.1.1, never below zero).
    qint64 demais = 0;
    // What reversals took off beyond the period's own income, above zero, and the rows they hit.
    qint64 estornosAnteriores = 0;
    QStringList linhasEstornadas;
};

RendimentosPeriodo RendimentosDe(const CreditosAno& creditos, int primeiro, int ultimo);

// The text the IRPJ and CSLL windows show under the computation when reversals went beyond the
// period's own income; empty when none did.
QString TextoEstornosAnteriores(const RendimentosPeriodo& r);

// The thirteen rows between the presumed profit and the base, shared by both computations: the
// income, the two typed additions (deferred values, transfer-price adjustments) and the three
// typed exclusions (exchange surplus, exchange gains, cooperatives' results), in cents.
TabelaApuracao LinhasRendimentos(const RendimentosPeriodo& r, qint64 diferidos, qint64 ajustes,
                                 qint64 excedente, qint64 variacoes, qint64 cooperativas);

// What rows of LinhasRendimentos add to the base: the income and additions less the
// exclusions (captions beginning "(-)").
Milionesimos SomaRendimentos(const TabelaApuracao& linhas);
