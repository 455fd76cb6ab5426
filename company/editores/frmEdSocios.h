#pragma once

#include "company/comum/ListaSocios.h"
#include "core/interface/Formulario.h"

class QLabel;
class QPushButton;

// The partners of the current company: the stored partners are listed when the window is shown;
// a double click takes one out for change and "&Incluir >>" puts it back; "&Salvar" checks the
// list and writes it in one transaction; "Re&mover" deletes the selected partner at once.
class frmEdSocios : public Formulario {
    Q_OBJECT
public:
    explicit frmEdSocios(QWidget* parent = nullptr);

    CamposSocio campos;
    QLabel* lblCodigo;
    QPushButton* cmdSocios_IncluirSocio;
    QPushButton* cmdSocios_RemoverSocio;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

    void cmdSocios_RemoverSocio_Click();
    void cmdSalvar_Click();

protected:
    void aoCarregar() override;
};
