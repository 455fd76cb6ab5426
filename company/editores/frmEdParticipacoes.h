#pragma once

#include "company/comum/CaixasParticipacoes.h"
#include "core/interface/Formulario.h"

class QPushButton;

// The current company's partners' holdings in other companies: listed when the window is shown;
// "&Incluir >>" and "&Remover" change the list and "&Salvar" replaces the company's holdings by
// it, in one transaction.
class frmEdParticipacoes : public Formulario, public CaixasParticipacoes {
    Q_OBJECT
public:
    explicit frmEdParticipacoes(QWidget* parent = nullptr);

    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

    void cmdParticipacoes_Incluir_Click();
    void cmdSalvar_Click();

protected:
    void aoCarregar() override;
};
