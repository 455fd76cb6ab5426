#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The current company's partners' holdings in other companies: listed when the window is shown;
// "&Incluir >>" and "&Remover" change the list and "&Salvar" replaces the company's holdings by
// it, in one transaction.
class frmEdParticipacoes : public Formulario {
    Q_OBJECT
public:
    explicit frmEdParticipacoes(QWidget* parent = nullptr);

    QComboBox* cboParticipacoes_Socio;
    QLineEdit* txtParticipacoes_NomeOutraEmpresa;
    QLineEdit* txtParticipacoes_FaturamentoOutraEmpresa;
    QLineEdit* txtParticipacoes_PorcentualOutraEmpresa;
    QTreeWidget* lvwParticipacoes_ListaEmpresaSocios;
    QPushButton* cmdParticipacoes_Incluir;
    QPushButton* cmdRemover;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

    void cmdParticipacoes_Incluir_Click();
    void cmdSalvar_Click();

protected:
    void aoCarregar() override;
};
