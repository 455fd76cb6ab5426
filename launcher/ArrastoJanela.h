#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace launcher {

// The top band of the launcher's borderless windows, by which they are dragged.
inline constexpr int FaixaArrastoTwips = 900;

// The launcher's borderless windows move with the pointer while the left button, pressed in
// their top band of 900 twips, stays down.
class ArrastoJanela {
public:
    void pressiona(QWidget* janela, const QMouseEvent* e);
    void move(QWidget* janela, const QMouseEvent* e) const;

private:
    QPoint inicial_;
    bool naFaixa_ = false;
};

} // namespace launcher
