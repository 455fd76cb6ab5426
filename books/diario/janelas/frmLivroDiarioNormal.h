#pragma once

#include "books/telas/LivroDoPeriodo.h"
#include "core/relatorio/LinhaLivro.h"

class QLabel;
class QRadioButton;

// The periodic journal's screen: a period (typed, or a month of the current year) and the book's
// number; "&Exibir >>" lists the company's entries of the program's books in the period, and
// "&Imprimir" opens the print of the chosen orientation. A final date in a closed year shows that
// year's balance sheet beside the screen.
class frmLivroDiarioNormal : public LivroDoPeriodo {
    Q_OBJECT
public:
    explicit frmLivroDiarioNormal(QWidget* parent = nullptr);

    QLineEdit* txtDataI;
    QLineEdit* txtDataF;
    QComboBox* cboMeses;
    QLineEdit* txtNumero;
    QPushButton* cmdExibir;
    QLabel* lblPeriodoV;
    QTreeWidget* lvwLista;
    QRadioButton* optRetrato;
    QRadioButton* optPaisagem;
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;
    QPushButton* cmdManual;
    QLabel* lblInicial;
    QLabel* lblFinal;
    QLabel* lblECR;

    void cmdExibir_Click();
    void cmdImprimir_Click();
    // The rows of the last listing.
    const LinhasLivro& linhas() const { return linhas_; }

private:
    void verificaEncerramento();

    LinhasLivro linhas_;
};
