#pragma once

#include <QWidget>

class QLabel;

// The main windows' background pictures, drawn for the suite, one for each class of screen
// width: img600 for screens of 640 pixels or more, img800, img1024, img1280 and img1920. Never
// shown; one instance serves the program (Fundos()).
class frmFundos : public QWidget {
    Q_OBJECT
public:
    explicit frmFundos(QWidget* parent = nullptr);

    QLabel* img600;
    QLabel* img800;
    QLabel* img1024;
    QLabel* img1280;
    QLabel* img1920;
};

frmFundos& Fundos();

// The start step's choice for a screen of that width in pixels: each width class that holds, in
// the order 640, 800, 1024, 1280, 1920, replaces the one before; nullptr below 640 (the window
// then keeps its own background).
QLabel* FundoPorLargura(const frmFundos& fundos, int largura);
