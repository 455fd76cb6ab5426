#pragma once

#include "fiscalbooks/leitura/LinhasFiscais.h"

// A tax row's amounts in the fiscal columns, in cents, as the books of entries and exits, P8 and
// P9 show them and the declaration files (Sintegra's records 50 and 51, DIME) declare them, so
// that a book and a file of the month state one figure. Base code 1 shows its base (less its
// reduction, rounded once) and its tax, the reduced part among the exempt, and what its value
// holds beyond its base, reduction and (an IPI row) its own tax under "Outras": an ICMS row's IPI,
// an IPI row's freight or a part of a changed value; code 2 is exempt or not taxed and code 3
// other, each for the row's whole value. A row of another code shows no amount.
struct ColunasFiscais {
    bool comValor = false;  // base code 1, 2 or 3
    bool tributada = false; // base code 1: base and tax shown
    qint64 valor = 0, base = 0, imposto = 0, isentas = 0, outras = 0;
};

ColunasFiscais ColunasDaLinha(const LinhaFiscal& l);
