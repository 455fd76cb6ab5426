#pragma once

#include "taxes/presumido/ContribuicoesDocumentos.h"

// The PIS and COFINS of a period as the EFD Contribuições declares them: the bases of its M210
// and M610 lines, split into the documents' part and the F100 lines of the revenue without a
// document, and the values of its M400 and M800 lines, from the file's own reading. The PIS/COFINS
// computation takes them through DefineLeituraContribuicoesDocumentos.
ContribuicoesDocumentos ContribuicoesDoPeriodo(QSqlDatabase db, int empresa, const QDate& inicio,
                                               const QDate& fim);
