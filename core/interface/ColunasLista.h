#pragma once

#include <QString>

class QAbstractItemView;
class QModelIndex;
class QWidget;

// The columns of the suite's list views (tree and table views): the user may widen any of
// them, and each shown column grows to the width of its contents (the visible rows and its
// heading) as the rows change, up to the width of the list's visible area. A column never
// shrinks below the width its window gave it or the user dragged it to, except in a list marked
// by MantemUltimaColunaVisivel; a hidden column stays hidden. A text its column cuts (elided, or
// past the list's visible width) is shown whole as the cell's tooltip.

// Follows every list view inside janela. The forms call it once, when they load.
void AcompanhaColunasListas(QWidget* janela);

// Follows one list view (lists created after their form has loaded).
void AcompanhaColunas(QAbstractItemView* lista);

// A list whose last column (a value) must stay in sight: columns wider together than the list
// give up the excess, the widest first and none below its heading (a column of figures, whose
// heading stands at the right, none below its widest figure), until the user drags one.
void MantemUltimaColunaVisivel(QAbstractItemView* lista);

// One adjustment now.
void AjustaColunasAoConteudo(QAbstractItemView* lista);

// Leaves a list whose window sizes its columns by a rule of its own out of the following.
void ColunasComRegraPropria(QAbstractItemView* lista);

// The whole text of the cell when its column cuts it as the list shows it now (elided, or past
// the list's visible width); an empty text when it shows whole.
QString TextoCortadoNaLista(const QAbstractItemView* lista, const QModelIndex& celula);
