#pragma once

#include "core/interface/Formulario.h"
#include "frmRelLivroCaixa.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The cash-book screen: a period (typed, or a month of the current year), the cash book
// computed into the list with its totals, and the print of the chosen layout. The print window
// takes a snapshot of the last display.
class frmLivroCaixa : public Formulario {
    Q_OBJECT
public:
    explicit frmLivroCaixa(QWidget* parent = nullptr);

    QComboBox* cboMeses;
    QLineEdit* txtDataI;
    QLineEdit* txtDataF;
    QPushButton* cmdExibir;
    QLabel* lblPeriodoV;
    QTreeWidget* lvwLista;
    QLineEdit* txtSomas;
    QLineEdit* txtTDebito;
    QLineEdit* txtTCredito;
    QLineEdit* txtTSaldo;
    QLineEdit* txtNumero;
    QRadioButton* optRetrato = nullptr;
    QRadioButton* optPaisagem = nullptr;
    QPushButton* cmdImprimir;
    QPushButton* cmdManual;
    QPushButton* cmdFechar;

    void cmdExibir_Click();
    void cmdImprimir_Click();
    // The snapshot the print window receives.
    const frmRelLivroCaixa::Livro& livro() const { return livro_; }

protected:
    void aoAtivar() override;
    bool aoDescarregar() override;

private:
    void cboMeses_Click(int indice);

    frmRelLivroCaixa::Livro livro_;
};
