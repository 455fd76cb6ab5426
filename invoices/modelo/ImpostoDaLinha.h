#pragma once

#include <QVariant>
#include <QtGlobal>

// The tax of a tax row (CLFNFItensTrib), as every book, summary and file takes it. ValorTrib
// holds the tax the document states, a stated 0 included (a deferred or zero-rated item with a
// base); NULL is a row that states no tax, which takes its rate on its taxed base.

// The tax of a rate in per cent on a base in reais: the exact product, rounded once to the cent,
// half away from zero (1.000,00 at 3,125 % is 31,25).
qint64 ImpostoNaAliquota(double aliquota, double base);

// The row's tax in cents: ValorTrib when it holds a value, else ImpostoNaAliquota.
qint64 ImpostoDoTributo(const QVariant& valorTrib, double aliquota, double baseTributada);
qint64 ImpostoDoTributo(bool nulo, double valorTrib, double aliquota, double baseTributada);

// The same in reais for the readers that hold a row's amounts as read, a NULL as NaN: a NaN tax
// is the rate on the taxed base, and stays NaN when the base or the rate is NaN too.
double ImpostoDoTributoEmReais(double valorTrib, double aliquota, double baseTributada);
