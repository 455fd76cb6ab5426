#pragma once

#include "core/interface/Formulario.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTimer;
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
    // Keeps the final balance under the "Valor" column as the columns change.
    QTimer* timColunas;

    void SaldosContabeis();

private:
    bool dataValida();
    // The account picker; a chosen account moves the focus to the amount.
    void escolheConta();
    // The account and amount boxes check the date when reached, then select their text.
    void entraComData(QLineEdit* caixa);
    void cmdAdicionar_Click();
    void cmdRemover_Click();
    void cmdSalvar_Click();
    void contaDigitada();
    void dataMudou();
    // Puts the final balance under the "Valor" column, as wide as the column.
    void alinhaSaldo();

    int contador_ = 0;
    QHBoxLayout* linhaSaldo_;
    QSpacerItem* espacoSaldo_;
    QLabel* lblSaldo_;
};
