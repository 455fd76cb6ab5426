#pragma once

#include "interface/Formulario.h"
#include "modelos/Demonstrativo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The income statement from 1 January up to a typed date, recomputed as the date and the
// closing stock are typed; "&Imprimir tela" previews it (kind 5 of the result statements).
class frmResultadoMes : public Formulario {
    Q_OBJECT
public:
    explicit frmResultadoMes(QWidget* parent = nullptr);

    QLabel* lblEmpresaV;
    QLineEdit* txtPeriodo;
    QLineEdit* txtVlrEstoque;
    QComboBox* cboMes;
    QComboBox* cboAno;
    QTreeWidget* lvwTabela;
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;

    void CarregaDemonstrativo();
    void cmdImprimir_Click();

protected:
    void aoCarregar() override;
    void aoAtivar() override;

private:
    QVector<LinhaDemonstrativo> linhas_;
};
