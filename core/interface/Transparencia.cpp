#include "Transparencia.h"

#include <QWidget>

void DefineTransparencia(QWidget* janela, int alfa)
{
    if (alfa < 0 || alfa > 255)
        return;
    janela->setWindowOpacity(alfa / 255.0);
}
