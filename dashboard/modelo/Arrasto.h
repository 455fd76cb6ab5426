#pragma once

#include "ArquivoLayout.h"

#include <Qt>

// The dashboard's pointer-movement rule. Each movement event stands alone: with exactly the
// left button held (another button with it does not count; modifier keys are ignored) the item
// moves by half of the pointer's position relative to its own corner (x, y in twips). Tiles and
// web panels then have a lower bound, also for movements without a button: past −100 twips at
// the top or left, the item goes to Top 0 (a tile's caption to its drag offset below), Left
// kept. Nothing is saved here.

// A tile (index in Blocos()).
void ArrastaBloco(EstadoLayout& estado, int indice, Qt::MouseButtons botoes, float x, float y);

// A web panel (index in PaineisLayout()).
void ArrastaPainel(EstadoPainel& painel, Qt::MouseButtons botoes, float x, float y);

// The settings panel and the quick cash entry: the same move, without a lower bound.
void ArrastaSemLimite(float& top, float& left, Qt::MouseButtons botoes, float x, float y);
