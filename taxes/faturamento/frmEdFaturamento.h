#pragma once

#include "core/interface/Formulario.h"

#include <QDate>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The gross revenue of the months of the previous year before the company kept its books
// here, typed month by month and stored together.
class frmEdFaturamento : public Formulario {
    Q_OBJECT
public:
    explicit frmEdFaturamento(QWidget* parent = nullptr);

    QLabel* lblClassificacaoV;
    QLabel* lblDataInicioV;
    QLabel* lblAtividadeV;
    QLabel* lblFaixaV;
    QComboBox* cboAno;
    QComboBox* cboMes;
    QLineEdit* txtRecBruta;
    QPushButton* cmdAdicionar;
    QTreeWidget* lvwValores;
    QPushButton* cmdRemover;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;

private:
    // False when the window has nothing to ask for and is to close.
    bool carrega();
    void escolheAno();
    void adiciona();
    void remove();
    void salva();

    QDate inicio_;
    int mesesAtividade_ = 0;
};
