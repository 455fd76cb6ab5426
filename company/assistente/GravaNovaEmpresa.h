#pragma once

#include "RascunhoNovaEmpresa.h"
#include "core/programa/Programa.h"

#include <QSqlDatabase>

// Stores the new company of the wizard in one transaction: the activity and legal-nature codes
// the tables lack (section 'MOD'), the company row with the code the database gives it, its
// partners, their holdings, its legal representative, its revenue months and its establishments,
// the head office only when the CNPJ has none held or stored and no establishment at all for a
// company without CNPJ digits. The CNPJ is tested again against the registered companies inside
// the transaction (unless the activity needs no CNPJ). Any failure rolls everything back and
// throws ErroBanco naming the step that failed. Returns the new company's code. The program
// decides the regime's columns: Tervano the simplified regime and its monthly revenue, Brevant
// and Orlumo presumed profit and one revenue row for the year before.
int GravaNovaEmpresa(QSqlDatabase db, const RascunhoNovaEmpresa& rascunho, Programa programa);

// The message of a CNPJ that another company holds already.
QString MensagemCNPJRepetido();

// The revenue months' rule: the last twelve rows at most, annualised, must not exceed
// R$ 2.400.000,00 (no rows pass). Amounts in cents, oldest first.
bool FaturamentoDentroDoLimite(const QVector<qint64>& meses);
