#include "Transparencia.h"

#include <QGuiApplication>
#include <QWidget>

void DefineTransparencia(QWidget* janela, int alfa)
{
    if (alfa < 0 || alfa > 255)
        return;
    janela->setWindowOpacity(alfa / 255.0);
    // The window system is told at once: the request would otherwise wait in the program's
    // queue for the next event of the window system (the pointer entering the window), and a
    // fade would not show its steps.
    if (janela->testAttribute(Qt::WA_WState_Created))
        QGuiApplication::sync();
}
