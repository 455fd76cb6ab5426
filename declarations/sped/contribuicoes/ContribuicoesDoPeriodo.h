#pragma once

#include "taxes/presumido/ContribuicoesDocumentos.h"

// The PIS and COFINS of a period's documents as the EFD Contribuições declares them: the bases
// of its M210 and M610 lines and the values of its M400 and M800 lines, from the file's own
// reading of the documents. The PIS/COFINS computation takes them through
// DefineLeituraContribuicoesDocumentos.
ContribuicoesDocumentos ContribuicoesDoPeriodo(QSqlDatabase db, int empresa, const QDate& inicio,
                                               const QDate& fim);
