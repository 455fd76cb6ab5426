#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// Makes one of the current company's own establishments current: with establishments it picks
// the one with the company's CNPJ and closes; without, it opens the persons register for the
// first one. Nothing in the programs opens it.
class frmSelecaoEsta : public Formulario {
    Q_OBJECT
public:
    explicit frmSelecaoEsta(QWidget* parent = nullptr);

    QTreeWidget* lvwEmpresas;
    QPushButton* cmdSelecionar;
    QPushButton* cmdFechar;

    void cmdSelecionar_Click();

protected:
    void aoAtivar() override;
};
