#pragma once

class QWidget;

// Closes an editor window, with its MDI sub-window when it stands in one.
void FechaEditor(QWidget* janela);
