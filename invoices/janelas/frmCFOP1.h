#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Localizando código CFOP": the CFOP table as a tree. An opener writes its origin number into
// lblFormOrigem and shows the picker; a chosen code goes into txtCfop of that origin's form, and
// the picker hides, keeping its tree.
class frmCFOP1 : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmCFOP1(QWidget* parent = nullptr);

    QTreeWidget* trvCFOP;
    QLineEdit* txtComentario;
    QPushButton* cmdDetalhes;
    QProgressBar* prbProgresso;
    QLabel *lblProgresso, *lblFormOrigem;

    // The choice of the current node (double click, Enter).
    void escolhe();

public Q_SLOTS:
    // Esc and the close box only hide the picker.
    void reject() override;

protected:
    void aoAtivar() override;

private:
    void mostraComentario(QTreeWidgetItem* no);
};
