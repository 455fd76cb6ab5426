#pragma once

#include "core/interface/Formulario.h"

class QPushButton;

namespace launcher {

// The date-repair tool: one button that repairs the dates of every company's entries.
class frmFixBanco : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmFixBanco(QWidget* parent = nullptr);

    QPushButton* cmdOperacao1;

private:
    void cmdOperacao1_Click();
};

} // namespace launcher
