#pragma once

class QWidget;

// The width a window needs for its whole title in its title bar: the title in a bold face of the
// title bar's font, and the frame's icon and buttons beside it.
int LarguraDoTitulo(const QWidget* janela);

// A window never narrower than its title needs, so the title bar shows it whole (a work window's
// sub-window, which draws its title).
void LarguraParaOTitulo(QWidget* janela);
