#pragma once

#include "company/comum/CaixasRepresentante.h"
#include "core/interface/Formulario.h"

class QLineEdit;
class QPushButton;

// The legal representative of the current company (its row of representante): loaded when the
// window is shown, saved by "&Salvar" after its checks (a company without a row gets one).
class frmEdResponsavel : public Formulario, public CaixasRepresentante {
    Q_OBJECT
public:
    explicit frmEdResponsavel(QWidget* parent = nullptr);

    QLineEdit* txtCertDigital;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

    void cmdSalvar_Click();

protected:
    void aoCarregar() override;
};
