#pragma once

#include "RazaoConta.h"
#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct ControlesRazao;

// The ledger of one account: typing the final date fills the accounts with a balance or
// movement, "&Exibir >>" lists the chosen account. Callers (the trial balance) set lblCodConta,
// the start date and then the final date, and call cmdExibir_Click.
class frmRazaoConta : public Formulario {
    Q_OBJECT
public:
    explicit frmRazaoConta(QWidget* parent = nullptr);

    QLineEdit* txtDataI;
    QLineEdit* txtDataF;
    QComboBox* cboConta;
    QLabel* lblCodConta;
    QPushButton* cmdExibir;
    QLabel* lblPeriodoV;
    QLabel* lblContaV;
    QTreeWidget* lvwLista;
    QPushButton* cmdImprimir;
    QPushButton* cmdManual;
    QPushButton* cmdFechar;

    void cmdExibir_Click();
    void cmdImprimir_Click();
    // The rows listed, for the print and for callers.
    const LinhasLivro& linhas() const { return linhas_; }

protected:
    bool aoDescarregar() override;

private:
    ControlesRazao controles() const;
    void preencheContas();

    QVector<ContaRazao> contas_;
    LinhasLivro linhas_;
};
