#pragma once

#include "core/interface/Formulario.h"

class QPushButton;
class QTreeWidget;

// The accounts that no entry uses, over the whole chart, with their print.
class frmContasInutilizadas : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmContasInutilizadas(QWidget* parent = nullptr);

    QTreeWidget* lvwContas;
    QPushButton* cmdImprimir;

protected:
    void aoCarregar() override;
    void aoAtivar() override;

private:
    void preencheLista();
    bool recemCarregada_ = false;
};
