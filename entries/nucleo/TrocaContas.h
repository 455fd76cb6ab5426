#pragma once

#include "Exercicio.h"

#include <QSqlDatabase>

// The swap tool's fixed codes: entries on account 35 move to debit 374 and credit 216.
struct TrocaDeContas {
    int origem = 35;
    int novoDebito = 374;
    int novoCredito = 216;
};

// Refused (nothing written) when an entry to move lies in a closed year; otherwise both sides
// move in one transaction.
ResultadoExercicio TrocaContas(QSqlDatabase db, int empresa, const TrocaDeContas& troca = {});
