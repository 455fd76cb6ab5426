#pragma once

#include <QString>

// The annex and taxes of a new revenue account of the simplified regime (group 3.2.N3.N4): the
// annex rate table's name and the taxes of the annex that apply to revenue booked on it.
struct TributosConta {
    QString anexo;
    bool irpj = false, cssl = false, cofins = false, pis = false;
    bool inss = false, icms = false, ipi = false, iss = false;
};

TributosConta DefineAnexoTributosConta(int n3, int n4);
