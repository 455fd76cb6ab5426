/*
 * Paints a filled blue arrow whose corners are fractions of the widget's size.
 */
#include "SetaDesenhada.h"

#include <QPainter>
#include <QPolygonF>

SetaDesenhada::SetaDesenhada(QWidget* parent) : QWidget(parent)
{
    setFixedSize(44, 24);
}

void SetaDesenhada::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x60, 0xC0));
    const qreal w = width();
    const qreal h = height();
    // Seven corners, clockwise from the shaft's upper left. At 44 by 24 the shaft runs from y 8.4
    // to 15.6, the head starts at x 26.4 and the tip is at (44, 12).
    p.drawPolygon(QPolygonF({{0, h * 0.35},
                             {w * 0.6, h * 0.35},
                             {w * 0.6, 0},
                             {w, h / 2},
                             {w * 0.6, h},
                             {w * 0.6, h * 0.65},
                             {0, h * 0.65}}));
}
