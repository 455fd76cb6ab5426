#pragma once

#include "core/interface/Formulario.h"

class QLineEdit;
class QPushButton;

// "Confirmação da Inscrição Estadual": the current company's state registration, confirmed
// before its next Sintegra file.
class frmInscEstadual : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmInscEstadual(QWidget* parent = nullptr);

    QLineEdit* txtInscricaoEstadual;
    QPushButton* cmdConfirmar;

protected:
    void aoCarregar() override;

private:
    void confirma();
};
