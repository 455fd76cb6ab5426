#pragma once

#include <QString>

class QWidget;

// The balance-sheet screen the journal screens show beside themselves. The screen belongs to
// the statements; it is opened through the window registry and asked through its named
// controls, so the journal needs nothing of its class.

// The open balance-sheet screen, or nullptr.
QWidget* BalancoAberto();

// The open balance-sheet screen, or a new one shown (not modal) over the main window; the
// screen that asked stays in front.
QWidget* MostraBalanco(QWidget* tela);

// Selects the year in the screen's year list, which computes it: the year itself when listed,
// otherwise the newest year below it, otherwise the last one.
void SelecionaAnoBalanco(QWidget& balanco, int ano);

// The explanatory notes typed in the screen.
QString NotasDoBalanco(const QWidget& balanco);

// Closes the open balance-sheet screen, if any.
void FechaBalanco();
