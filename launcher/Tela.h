#pragma once

#include <QString>

class QWidget;

namespace launcher {

// Centres a window on its screen, frame included, each time it is shown (PosicionaNaTela; the
// launcher's windows stand on their own). Asked for when the window is made; the windows that
// centre again when activated place themselves then with ColocaJaMostrada.
void CentralizaNaTela(QWidget* janela);

// A page of the maker's main web site (the update server's address), or "" while it is not set.
QString PaginaSite(const QString& pagina);

} // namespace launcher
