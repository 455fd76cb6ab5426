#include "ImagemClicavel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace launcher {

ImagemClicavel::ImagemClicavel(const QString& nome, const QString& texto, QWidget* parent)
    : QLabel(texto, parent)
{
    setObjectName(nome);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
}

void ImagemClicavel::defineCor(const QString& cor)
{
    setStyleSheet(QStringLiteral("color: %1;").arg(cor));
}

void ImagemClicavel::defineImagens(const QPixmap& normal, const QPixmap& destaque)
{
    normal_ = normal;
    destaque_ = destaque;
    destacada_ = false;
    setPixmap(normal_);
}

void ImagemClicavel::destaca(bool sim)
{
    if (sim == destacada_ || normal_.isNull())
        return;
    destacada_ = sim;
    setPixmap(sim ? destaque_ : normal_);
}

void ImagemClicavel::tomaFoco()
{
    setFocusPolicy(Qt::StrongFocus);
}

void ImagemClicavel::keyPressEvent(QKeyEvent* e)
{
    const int tecla = e->key();
    if (focusPolicy() != Qt::NoFocus && e->modifiers() == Qt::NoModifier &&
        (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space)) {
        e->accept();
        Q_EMIT clicado();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ImagemClicavel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    // The focus seen: a dotted frame in the highlight colour round the picture or caption.
    QPainter pintor(this);
    QPen caneta(palette().color(QPalette::Highlight));
    caneta.setStyle(Qt::DotLine);
    pintor.setPen(caneta);
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ImagemClicavel::focusOutEvent(QFocusEvent* e)
{
    QLabel::focusOutEvent(e);
    update();
}

void ImagemClicavel::focusInEvent(QFocusEvent* e)
{
    QLabel::focusInEvent(e);
    update();
    // Reached by the keyboard: shown as under the pointer.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        Q_EMIT passou();
}

void ImagemClicavel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicado();
    QLabel::mouseReleaseEvent(e);
}

void ImagemClicavel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Q_EMIT duploClique();
    QLabel::mouseDoubleClickEvent(e);
}

void ImagemClicavel::mousePressEvent(QMouseEvent* e)
{
    // A press on a picture neither drags the window nor reaches the background.
    e->accept();
}

void ImagemClicavel::mouseMoveEvent(QMouseEvent* e)
{
    // Kept from the background, whose pointer moves reset the highlights.
    e->accept();
    Q_EMIT passou();
}

void ImagemClicavel::enterEvent(QEnterEvent* e)
{
    Q_EMIT passou();
    QLabel::enterEvent(e);
}

} // namespace launcher
