#pragma once

#include "Apuracao.h"
#include "CreditosAno.h"

// The income that the IRPJ and the CSLL add to the presumed profit, in cents.
struct RendimentosPeriodo {
    qint64 rendimentos = 0; // 3.3.1.1.6
    qint64 juros = 0;       // 3.3.1.1.7
    qint64 recuperacao = 0; // 3.3.1.1.10
    qint64 variacao = 0;    // 3.3.1.1.4
    // Other income and gains: the posting accounts of 3.3.1.1, less the accounts above and
    // 3.3.1.1.8, which reaches no base, and the gain on fixed assets sold (each sale to
    // 3.4.1.1.1 less its own book value written off to 5.1.1.1.1, never below zero).
    qint64 demais = 0;
};

RendimentosPeriodo RendimentosDe(const CreditosAno& creditos, int primeiro, int ultimo);

// The thirteen rows between the presumed profit and the base, shared by both computations: the
// income, the two typed additions (deferred values, transfer-price adjustments) and the three
// typed exclusions (exchange surplus, exchange gains, cooperatives' results), in cents.
TabelaApuracao LinhasRendimentos(const RendimentosPeriodo& r, qint64 diferidos, qint64 ajustes,
                                 qint64 excedente, qint64 variacoes, qint64 cooperativas);

// What rows of LinhasRendimentos add to the base: the income and additions less the
// exclusions (captions beginning "(-)").
Milionesimos SomaRendimentos(const TabelaApuracao& linhas);
