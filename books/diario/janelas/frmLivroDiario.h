#pragma once

#include "books/diario/nucleo/LivroNumerado.h"
#include "core/interface/Formulario.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The numbered annual journal's screen: a closed year (or a typed period), the book's number,
// the chart option and the explanatory notes; "&Exibir >>" lists the company's entries of the
// program's books in the period, and the print button opens the book. A company without a closed
// year cannot use it.
class frmLivroDiario : public Formulario {
    Q_OBJECT
public:
    explicit frmLivroDiario(QWidget* parent = nullptr);

    QComboBox* cboAno;
    QLineEdit* txtDataI;
    QLineEdit* txtDataF;
    QLabel* lblPeriodoV;
    QLineEdit* txtNumero;
    QCheckBox* chkPlano;
    QPlainTextEdit* txtNotasExplicativas;
    QTreeWidget* lvwLista;
    QPushButton* cmdExibir;
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;
    QPushButton* cmdManual;
    QLabel* lblInicial;
    QLabel* lblFinal;
    QLabel* lblECR;

    void cboAno_Click();
    void cmdExibir_Click();
    void cmdImprimir_Click();

    // What the print takes: the last listing, the number, the options and the notes.
    TelaDiario valores() const;

protected:
    void aoAtivar() override;
    bool aoDescarregar() override;

private:
    void verificaEncerramento();

    LinhasLivro linhas_;
};
