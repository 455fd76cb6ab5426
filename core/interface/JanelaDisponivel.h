#pragma once

#include <QString>

class QWidget;

// A new window of the program by its registered name, with the main window as parent; nullptr,
// after telling the user that this version lacks it, when no window of that name is registered.
QWidget* CriaJanelaDisponivel(const QString& nome);
