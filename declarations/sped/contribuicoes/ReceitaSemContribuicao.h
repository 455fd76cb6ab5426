#pragma once

#include "taxes/presumido/SemContribuicao.h"

// The revenue without PIS and without COFINS of a period's notes as the EFD Contribuições
// declares it: the values of its M400 and M800 lines, from the file's own reading of the
// documents. The PIS/COFINS computation takes it through DefineLeituraSemContribuicao.
ReceitaSemContribuicao ReceitaSemContribuicaoDoPeriodo(QSqlDatabase db, int empresa,
                                                       const QDate& inicio, const QDate& fim);
