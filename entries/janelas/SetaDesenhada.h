#pragma once

#include <QWidget>

// A right-pointing arrow painted by the program, so no picture has to ship with it.
class SetaDesenhada : public QWidget {
    Q_OBJECT
public:
    explicit SetaDesenhada(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};
