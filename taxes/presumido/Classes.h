#pragma once

#include "presumido/CreditosAno.h"

// Groups of the chart written by their levels (G(3, 1, 1, 4) is 3.1.1.4, every N5).
inline GrupoContas G(int n1, int n2, int n3 = -1, int n4 = -1, int n5 = -1)
{
    return GrupoContas{{n1, n2, n3, n4, n5}};
}

// Other income and capital gains: the posting accounts of 3.3.1.1 and 3.4.1.1.1, less the
// accounts each computation shows apart and 3.3.1.1.8, which reaches no base.
inline qint64 DemaisReceitas(const CreditosAno& c, int de, int ate)
{
    GrupoContas lancamentos = G(3, 3, 1, 1);
    lancamentos.soLancamento = true;
    return c.soma({lancamentos, G(3, 4, 1, 1, 1)}, de, ate) -
           c.soma({G(3, 3, 1, 1, 4), G(3, 3, 1, 1, 6), G(3, 3, 1, 1, 7), G(3, 3, 1, 1, 8),
                   G(3, 3, 1, 1, 10)},
                  de, ate);
}
