#pragma once

#include <QString>

class QWidget;

namespace launcher {

// Centres a window on its screen (the launcher's windows stand on their own).
void CentralizaNaTela(QWidget* janela);

// A page of the maker's main web site (the update server's address), or "" while it is not set.
QString PaginaSite(const QString& pagina);

} // namespace launcher
