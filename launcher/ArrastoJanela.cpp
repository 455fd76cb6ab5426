#include "ArrastoJanela.h"

#include "core/interface/CentralizaJanela.h"

#include <QMouseEvent>
#include <QWidget>

namespace launcher {

void ArrastoJanela::pressiona(QWidget* janela, const QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    inicial_ = e->position().toPoint();
    naFaixa_ = inicial_.y() <= TwipsEmPixels(FaixaArrastoTwips, janela);
}

void ArrastoJanela::move(QWidget* janela, const QMouseEvent* e) const
{
    if (e->buttons() != Qt::LeftButton || !naFaixa_)
        return;
    janela->move(janela->pos() + e->position().toPoint() - inicial_);
}

} // namespace launcher
