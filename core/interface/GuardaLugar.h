#pragma once

#include <QSizePolicy>
#include <QWidget>
#include <initializer_list>

// Controls that come and go keep their place in the layout while hidden: the window takes its
// size when it is shown and keeps it, whatever shows later.
inline void GuardaLugar(std::initializer_list<QWidget*> controles)
{
    for (QWidget* w : controles) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
}
