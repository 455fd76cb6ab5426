#pragma once

#include "core/interface/Formulario.h"

class QLineEdit;
class QPushButton;

// A tool no command opens: moves the company's entries of account 35 to debit 374 and credit
// 216.
class frmFerramentaTrocaContas : public Formulario {
    Q_OBJECT
public:
    explicit frmFerramentaTrocaContas(QWidget* parent = nullptr);

    QLineEdit* txtAno;
    QPushButton* cmdExecutar;
};
