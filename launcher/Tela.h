#pragma once

#include <QString>

class QWidget;

namespace launcher {

// Centres a window on its screen each time it is shown, never on activation (the launcher's
// windows stand on their own). Asked for when the window is made.
void CentralizaNaTela(QWidget* janela);

// A page of the maker's main web site (the update server's address), or "" while it is not set.
QString PaginaSite(const QString& pagina);

} // namespace launcher
