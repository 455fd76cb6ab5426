#pragma once

#include "core/programa/Programa.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class QWidget;
class mdiPrincipal;
struct ItemMenu;

// Opens, one after another, every window of the program's menu table that the user reaches
// (the item and its menus shown and enabled), by the menu's keys in a new main window of
// 1366 x 740 that abre makes, and calls visita on each once it holds the focus: a window the
// command opens modally from inside its own loop, closed after the visit. A modal window that
// never takes the focus is named in falhas. The main window goes after each item.
void PercorreJanelasDosMenus(Programa programa, const std::function<QPointer<mdiPrincipal>()>& abre,
                             const std::function<void(const ItemMenu&, QWidget*)>& visita,
                             QStringList& falhas);
