#pragma once

#include <QSqlDatabase>

class QWidget;

// The kept lines of the company's notes still listed (CompletaLinhasGuardadas), before a window
// opens a book: the window-modal progress over `janela` is shown when the work takes more than
// a second. Nothing is shown, and nothing but the list's count runs, when no note is listed.
void CompletaLinhasComProgresso(QWidget* janela, QSqlDatabase db, int empresa);
