#pragma once

class frmBalanco;
class QWidget;

// The balance-sheet screen the journal screens show beside themselves.

// The open balance-sheet screen, or nullptr.
frmBalanco* BalancoAberto();

// The open balance-sheet screen, or a new one shown (not modal) over the main window; the
// screen that asked stays in front.
frmBalanco* MostraBalanco(QWidget* tela);

// Selects the year in the screen's year list, which computes it: the year itself when listed,
// otherwise the newest year below it, otherwise the last one.
void SelecionaAnoBalanco(frmBalanco& balanco, int ano);

// Closes the open balance-sheet screen, if any.
void FechaBalanco();
