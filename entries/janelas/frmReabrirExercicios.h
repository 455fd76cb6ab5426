#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QPushButton;

// Reopens closed years of the current company: one chosen by its closing date, or all.
class frmReabrirExercicios : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmReabrirExercicios(QWidget* parent = nullptr);

    QComboBox* cboEncerramentos;
    QPushButton* cmdAbrir;
    QPushButton* cmdContinuar;
    QPushButton* cmdCancelar;

protected:
    void aoCarregar() override;

private:
    void cmdAbrir_Click();
    void cmdContinuar_Click();
};
