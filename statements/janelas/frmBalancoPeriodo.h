#pragma once

#include "core/interface/Formulario.h"
#include "statements/modelos/BalancoNaData.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The balance sheet at a date of an open year, built over a closing simulated up to the date and
// rolled back at once. The stock box starts at 0; a stock the user typed is kept as the total of
// the typed date's year once the balance sheet was built.
class frmBalancoPeriodo : public Formulario {
    Q_OBJECT
public:
    explicit frmBalancoPeriodo(QWidget* parent = nullptr);

    QLineEdit* txtDataF;
    QLineEdit* txtinventario;
    QPushButton* cmdExibir;
    QTreeWidget* lvwAtivo;
    QTreeWidget* lvwPassivo;
    QPlainTextEdit* txtNotasExplicativas;
    QPushButton* cmdImprimir;
    QPushButton* cmdManual;
    QPushButton* cmdFechar;
    QLabel* lblEstInicialV;
    QLabel* lblComprasV;
    QLabel* lblEstFinalV;
    QLabel* lblCPVV;

    void cmdExibir_Click();
    void cmdImprimir_Click();

protected:
    void aoCarregar() override;
    void aoAtivar() override;

private:
    // The stock typed on the year's last day as the year's inventory, asked first where another
    // value is stored.
    void gravaEstoque(int ano, qint64 estoque);
    void descartaBalanco();
    // Refuses a year closed for real: the message, and the window closes. False then.
    bool anoAberto(const QDate& data);

    BalancoNaData balanco_;
    QDate data_; // the date of the balance sheet shown
    bool estoqueDigitado_ = false;
};
