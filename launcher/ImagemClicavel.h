#pragma once

#include <QLabel>

namespace launcher {

// A picture or caption of the launcher's windows that answers a click, a double click and the
// pointer passing over it.
class ImagemClicavel : public QLabel {
    Q_OBJECT
public:
    ImagemClicavel(const QString& nome, const QString& texto, QWidget* parent = nullptr);

    // The caption's colour (the launcher's colours are #000040 at rest, #008000 under the
    // pointer).
    void defineCor(const QString& cor);

    // A picture with its highlighted twin (the same picture when it has none); destaca shows
    // one or the other.
    void defineImagens(const QPixmap& normal, const QPixmap& destaque);
    void destaca(bool sim);
    // A picture or caption that is a button: Tab reaches it, highlighting it as the pointer
    // does and framing it while it holds the focus, and Enter or the space bar presses it.
    void tomaFoco();
    bool destacada() const { return destacada_; }

Q_SIGNALS:
    void clicado();
    void duploClique();
    void passou();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap normal_;
    QPixmap destaque_;
    bool destacada_ = false;
};

inline const QString CorRepouso = QStringLiteral("#000040");
inline const QString CorDestaque = QStringLiteral("#008000");

} // namespace launcher
