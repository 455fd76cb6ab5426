#pragma once

#include "declarations/arquivo/Leiaute.h"

#include <QStringList>

// The checks of an EFD PIS/COFINS file beyond the SPED frame's: every block present once and in
// the layout's order; on every detail line the base times the rate is the contribution (to the
// cent); each A100 the sum of its A170 lines; block M the sum of the detail lines (M200/M210 and
// M600/M610 of the CST "01" parts, M400/M800 of the CST "07" items). Answers what disagrees.
QStringList ConfereSpedContribuicoes(const QList<Registro>& registros,
                                     const QList<Leiaute::LinhaLida>& linhas);
