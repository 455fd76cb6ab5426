#pragma once

#include "BalancoPatrimonial.h"
#include "statements/encerramento/PlanoEncerramento.h"

#include <QDate>
#include <QSqlDatabase>
#include <functional>
#include <optional>

// The balance sheet at a date of an open year: the year is closed up to the date as the
// year-end closing would close it, the rows are built, and the closing is rolled back. Nothing
// of the simulation is ever committed or seen by another connection.

struct BalancoNaData {
    qint64 estoqueInicial = 0; // stock at the end of the year before
    qint64 compras = 0;        // purchases of the year up to the date
    qint64 estoqueFinal = 0;   // typed
    qint64 custo = 0;          // opening stock + purchases - closing stock
    PlanoEncerramento plano;   // the simulated closing
    BalancoPatrimonial balanco;
};

// Builds it inside one transaction that is always rolled back; duranteSimulacao, when given,
// runs while the simulated closing is written and not yet rolled back.
BalancoNaData MontaBalancoNaData(QSqlDatabase db, const PedidoEncerramento& pedido,
                                 const std::function<void()>& duranteSimulacao = {});

// The year's single inventory total in cents; none unless the year has exactly one such row.
std::optional<qint64> EstoqueGuardado(QSqlDatabase db, int empresa, int ano);

// Stores the typed closing stock of the year as its single total row: adds it when the year has
// no inventory, changes it (or deletes it when the amount is zero) when that row is the year's
// only one. An inventory kept item by item is left alone: answers false. An amount outside the
// range of an inventory's value (negative, past 9.999.999.999.999,99) throws ErroBanco naming
// the field, with nothing written.
bool GravaEstoqueDigitado(QSqlDatabase db, int empresa, int ano, qint64 centavos);
