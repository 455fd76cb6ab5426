#pragma once

#include <QPointer>
#include <QWidget>

// The program's window a message box or a dialog opened now stands over: the modal window under
// way, else the active one, else the main window (a box shown while no window of the program is
// active, as between two dialogs, is never a window of its own).
QWidget* DonoDaJanela();

// Makes `dono` a modal window's transient parent, so the window manager keeps it over the
// program's window it was opened from and gives the turn back to that one.
void FicaSobreODono(QWidget* janela, QWidget* dono);

// Once a box or a dialog over `dono` closed: the program's window it stood over becomes the
// active one again (the window manager may otherwise give the turn to another program, such as
// the launcher), unless another modal window of the program is up or it is active already.
void VoltaAoDono(const QPointer<QWidget>& dono);
