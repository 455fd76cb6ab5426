#pragma once

#include "core/relatorio/frmImpressao.h"

// The preview of the statement of changes in equity: page 1 on the sheet (the others only on
// paper), no page buttons.
class frmRelatoriosDMLP : public frmImpressao {
    Q_OBJECT
public:
    explicit frmRelatoriosDMLP(std::shared_ptr<ModeloImpressao> modelo, QWidget* parent = nullptr);
};
