/*
 * Pushes a wait cursor on Qt's override stack when built and pops it when destroyed, so nested
 * objects pair up; without a QGuiApplication both ends do nothing.
 */
#include "CursorEspera.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

namespace {

void MostraAgora()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

CursorEspera::CursorEspera(bool mostraJa)
    : ativo_(qobject_cast<QGuiApplication*>(QCoreApplication::instance())), mostraJa_(mostraJa)
{
    if (!ativo_)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (mostraJa_)
        MostraAgora();
}

CursorEspera::~CursorEspera()
{
    if (!ativo_)
        return;
    QGuiApplication::restoreOverrideCursor();
    if (mostraJa_)
        MostraAgora();
}
