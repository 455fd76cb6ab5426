#pragma once

#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

// The boxes of the partners' holdings in other companies, named as the company windows name
// them: the wizard's holdings page and the holdings editor hold and check them alike. The
// wizard's list has columns of its own after the five they share.
struct CaixasParticipacoes {
    explicit CaixasParticipacoes(const QStringList& colunasProprias = {});
    QComboBox* cboParticipacoes_Socio;
    QLineEdit* txtParticipacoes_NomeOutraEmpresa;
    QLineEdit* txtParticipacoes_PorcentualOutraEmpresa;
    QLineEdit* txtParticipacoes_FaturamentoOutraEmpresa;
    QTreeWidget* lvwParticipacoes_ListaEmpresaSocios;
    QPushButton* cmdParticipacoes_Incluir;
    QPushButton* cmdRemover;

    // The list under its caption, taking the room left.
    void adicionaLista(QVBoxLayout* layout) const;
    // Each refuses what is missing with its message and leaves the focus in its box.
    bool confereSocio() const;
    bool confereNome() const;
    bool conferePorcentual() const;
    bool confereFaturamento() const;
    // After a holding is listed: the boxes empty, no partner chosen, the focus on the partner.
    void limpa() const;
};
