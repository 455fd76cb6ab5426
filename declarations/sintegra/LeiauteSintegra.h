#pragma once

#include "declarations/arquivo/Leiaute.h"

// The Sintegra file (Convênio ICMS 57/95): fixed-width records of 126 characters, closed by
// record 90 with the count of each type written (61R counts as 61) and of the whole file. The
// company's CNPJ and state registration go into record 90.
Leiaute LeiauteSintegra(const QString& cnpj = {}, const QString& inscricao = {});

// A person's state registration as the records carry it: "ISENTO" for an empty one or "0",
// otherwise without ".", "-" and "/".
QString InscricaoSintegra(const QString& inscricao);
// The company's own registration: without ".", "-" and "/", never "ISENTO".
QString InscricaoEmpresaSintegra(const QString& inscricao);
