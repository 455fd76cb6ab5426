#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QPushButton;

// Asks in which annex of the simplified regime the current company is and stores it.
class frmAnexo : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmAnexo(QWidget* parent = nullptr);

    QComboBox* cboAnexo;
    QPushButton* cmdSalvar;

    void cmdSalvar_Click();
};
