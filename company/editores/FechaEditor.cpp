/*
 * Closes an editor window through its MDI frame, so none stays behind empty.
 */
#include "FechaEditor.h"

#include <QMdiSubWindow>
#include <QWidget>

void FechaEditor(QWidget* janela)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        sub->close();
    else
        janela->close();
}
