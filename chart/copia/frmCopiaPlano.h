#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The import of accounts between companies, the same in the three programs: the user chooses a
// company of the program and of the same activity family, checks accounts that company created
// in its chart, and "Importar" copies each into the current company's chart under the level-4
// group of the same numbers, creating the group after asking when the chart lacks it.
class frmCopiaPlano : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmCopiaPlano(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* Label1;
    QComboBox* cboEmpresa;
    QTreeWidget* trvPlanos;
    QPushButton* cmdCopiaConta;
    QPushButton* cmdPlano;
    QPushButton* cmdCancelar;

    // Loads the chosen company's chart into the tree (every choice, the first and later ones).
    void carregaEmpresa();
    void importar();

protected:
    void aoAtivar() override;

private:
    void confereMarca(QTreeWidgetItem* no);
};
