#pragma once

#include "SeletorArvore.h"

class QLineEdit;
class QProgressBar;
class QRadioButton;

// The legal-nature tree: opens on the section "R200-0"; takes code nodes ("C").
class frmNovaEmpresaLNJ : public SeletorArvore {
    Q_OBJECT
public:
    explicit frmNovaEmpresaLNJ(QWidget* parent = nullptr);

protected:
    void aoAtivar() override;
};

// The activity tree (CNAE 2.0): takes subclass nodes ("N4"); a click shows the node's former
// codes; "&Localizar" marks the nodes that hold typed words.
class frmNovaEmpresaLCN : public SeletorArvore {
    Q_OBJECT
public:
    explicit frmNovaEmpresaLCN(QWidget* parent = nullptr);

    QLineEdit* txtAnterior;
    QPushButton* cmdLocalizar;
    QLabel* lblStatus;
    QProgressBar* prbProgresso;

    // Clears the marks of a search (black on white) and collapses every node below the root.
    void RestauraArvore();

protected:
    void aoAtivar() override;
    void antesDeFechar() override;
};

// The keyword search of the activity tree.
class frmNovaEmpresaLCN1 : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmNovaEmpresaLCN1(QTreeWidget* trvCNAE, QWidget* parent = nullptr);

    QLineEdit* txtPalavras;
    QRadioButton* optTodas;
    QRadioButton* optQualquer;
    QPushButton* cmdLocalizar;
    QPushButton* cmdFechar;

    void cmdLocalizar_Click();

private:
    QTreeWidget* arvore_;
};

// The tree of barred activities: takes second-level nodes ("N2"). Nothing opens or fills it.
class frmNovaEmpresaLAT : public SeletorArvore {
    Q_OBJECT
public:
    explicit frmNovaEmpresaLAT(QWidget* parent = nullptr);

protected:
    void aoAtivar() override;
};

// Fills the picker's tree, shows it modally and answers the chosen node (nullptr when nothing
// was chosen). Database errors are shown.
QTreeWidgetItem* EscolheNaturezaJuridica(frmNovaEmpresaLNJ& seletor);
QTreeWidgetItem* EscolheCNAE(frmNovaEmpresaLCN& seletor);
