#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Whether the current company, as stored, meets the requirements of the simplified regime:
// its activity, its partners' holdings, its size framing and the revenue of its latest months.
// Read again each time the window becomes active (after the holdings were edited, say).
class frmEdEnquadramento : public Formulario {
    Q_OBJECT
public:
    explicit frmEdEnquadramento(QWidget* parent = nullptr);

    QLabel* lblEmpresa;
    QLabel* imgAtividade;
    QLabel* imgLimiteSocios;
    QLabel* imgLimiteME_EPP;
    QLabel* lblLimiteME_EPP;
    QLabel* imgFat;
    QLabel* imgRAZIVIV;
    QToolButton* imgInfo1;
    QToolButton* imgInfo2;
    QToolButton* imgInfo3;
    QToolButton* imgInfo4;
    QPlainTextEdit* txtResultado;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;
};
