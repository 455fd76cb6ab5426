#pragma once

#include "core/interface/Formulario.h"

class QLineEdit;
class QPushButton;

// A developer's test window of Brevant that nothing opens.
class frmTelaTestes : public Formulario {
    Q_OBJECT
public:
    explicit frmTelaTestes(QWidget* parent = nullptr);

    QPushButton* Command1;
    QPushButton* Command2;
    QLineEdit* Text2;

    // Shows "aviso" before and after calling itself with one less, down to 0.
    void teste(int profundidade);

protected:
};
