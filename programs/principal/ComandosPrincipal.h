#pragma once

#include "MenusPrograma.h"

#include <QStringList>

class mdiPrincipal;

// Runs the command of a menu item or an image button of the main window. Windows are opened
// by name through the window registry; a window that no area has registered yet answers
// "Esta função não está disponível nesta versão.". Database errors are shown, never thrown.
void ExecutaComando(const Comando& comando, mdiPrincipal& principal);

// Opens the window registered under that name in the main window (not modal or modal), or says
// that the function is not available. A window open already is brought to the front instead.
void AbreJanelaRegistrada(const QString& nome, bool modal);

// The names of the windows (and wizard procedures) that the commands of the three programs
// and the main window open and that are not registered yet, in alphabetical order.
QStringList JanelasPendentes();
