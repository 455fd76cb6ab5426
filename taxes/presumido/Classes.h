#pragma once

#include "CreditosAno.h"

// Groups of the chart written by their levels (G(3, 1, 1, 4) is 3.1.1.4, every N5).
inline GrupoContas G(int n1, int n2, int n3 = -1, int n4 = -1, int n5 = -1)
{
    return GrupoContas{{n1, n2, n3, n4, n5}};
}
