#pragma once

#include "interface/Formulario.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The opening balances of a company that kept books before: one line per account, credit
// balances negative, summing to zero; each line is posted against account 445.
class frmSaldosInciais : public Formulario {
    Q_OBJECT
public:
    explicit frmSaldosInciais(QWidget* parent = nullptr);

    QLineEdit* txtData;
    QLineEdit* txtConta;
    QPushButton* imgConta;
    QLabel* lblCodConta;
    QLineEdit* txtDescricao;
    QLineEdit* txtValor;
    QPushButton* cmdAdicionar;
    QPushButton* cmdRemover;
    QPushButton* cmdPlano;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalvar;
    QPushButton* cmdManual;
    QTreeWidget* lvwLancamentos;
    QLineEdit* txtSaldo;

    void SaldosContabeis();

private:
    bool dataValida();
    void cmdAdicionar_Click();
    void cmdRemover_Click();
    void cmdSalvar_Click();
    void contaDigitada();
    void dataMudou();

    int contador_ = 0;
};
