#pragma once

#include "core/relatorio/frmImpressao.h"

// The preview of the cash-flow statement, not modal, over the snapshot it was given: it stays
// when the statement window closes, and every activation reads the heading again and shows
// page 1. No first-page and last-page buttons.
class frmRelatoriosDFC : public frmImpressao {
    Q_OBJECT
public:
    explicit frmRelatoriosDFC(std::shared_ptr<ModeloImpressao> modelo, QWidget* parent = nullptr);

    // A new snapshot, shown from page 1.
    void mostra(std::shared_ptr<ModeloImpressao> modelo);
};
