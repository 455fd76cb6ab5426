#pragma once

#include "core/interface/Formulario.h"
#include "statements/modelos/Balancete.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The trial balance of a typed date: the accounts with a balance at the date or entries in its
// year, their balances at the date and at the end of the year before, and the four totals.
// Double-clicking a row opens the account's ledger; "&Imprimir" opens the print window over the
// list's snapshot.
class frmBalancete : public Formulario {
    Q_OBJECT
public:
    explicit frmBalancete(QWidget* parent = nullptr);

    QLineEdit* txtData;
    QPushButton* cmdExibir;
    QLabel* lblBalancete;
    QTreeWidget* lvwLista;
    QLineEdit* txtDebito;
    QLineEdit* txtCredito;
    QLineEdit* txtDebitoAnterior;
    QLineEdit* txtCreditoAnterior;
    QPushButton* cmdManual;
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;

    void cmdExibir_Click();
    void lvwLista_DblClick();
    void cmdImprimir_Click();
    const Balancete& balancete() const { return balancete_; }

protected:
    void aoAtivar() override;

private:
    void mostra(const Balancete& b, const QString& legenda);

    Balancete balancete_;
    QString legenda_; // "Balancete de " and the date of the list shown
};
