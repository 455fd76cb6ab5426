#pragma once

#include "ArquivoLayout.h"

// A click in the shortcut list applies every row's tick to its tile, rows 1 to 30 in order: a
// ticked tile is shown where it stands; an unticked one is hidden, its picture put at Top 0 and
// its caption at the row's hidden offset (Left unchanged).
void AplicaMarcas(EstadoLayout& estado);
