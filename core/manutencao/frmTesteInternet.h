#pragma once

#include "core/interface/Formulario.h"

#include <QPixmap>

class QLabel;
class QPushButton;

// The developer's test window: a test e-mail, two screen captures, a check over the chart of
// accounts and one schema change. Nothing in the program opens it.
class frmTesteInternet : public Formulario {
    Q_OBJECT
public:
    explicit frmTesteInternet(QWidget* parent = nullptr);

    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QLabel* Picture1;

private:
    // The window's client area as a picture.
    QPixmap CaptureClient();

    void enviaEmail();
    void capturaTela();
    void capturaJanela();
    void conferePlano();
    void alteraUnidades();
};
