#pragma once

#include "books/telas/LivroDoPeriodo.h"
#include "frmRelLivroCaixa.h"

class QLabel;
class QRadioButton;

// The cash-book screen: a period (typed, or a month of the current year), the cash book
// computed into the list with its totals, and the print of the chosen layout. The print window
// takes a snapshot of the last display.
class frmLivroCaixa : public LivroDoPeriodo {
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

private:
    frmRelLivroCaixa::Livro livro_;
};
