#pragma once

#include <QSqlDatabase>

// The company's customer "Consumidor", the person of consumer documents (kinds "65" and "02"):
// its CdPessoa, the row created first when the company has none (address from the company's
// record, CPF of eleven zeros, of the given establishment).
qint64 PessoaConsumidor(QSqlDatabase db, int empresa, int estabelecimento);
