#pragma once

#include "core/interface/Formulario.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The first step of the year-end closing: proposes the next closing date, shows the opening
// stock, the purchases, the closing inventory and the cost of goods sold, asks two questions and,
// on "&Registrar", plans the closing and hands it to the second step (frmECR). Nothing is written
// here.
class frmACPV : public Formulario {
    Q_OBJECT
public:
    explicit frmACPV(QWidget* parent = nullptr);

    QRadioButton* opt1Sim;
    QRadioButton* opt1Nao;
    QLabel* lblQuestao2;
    QRadioButton* opt2Sim;
    QRadioButton* opt2Nao;
    QRadioButton* opt2SemEstoque;
    QRadioButton* optFinalEx;
    QLabel* lblData;
    QRadioButton* optFinalEmpresa;
    QLineEdit* txtData;
    QLabel* lblDataEncerramento;
    QLabel* lblEstInicial;
    QLabel* lblEstInicialV;
    QLabel* lblCompras;
    QLabel* lblComprasV;
    QLabel* lblEstFinal;
    QLabel* lblEstFinalV;
    QLabel* lblCPV;
    QLabel* lblCPVV;
    QPushButton* cmdRegistrar;
    QPushButton* cmdCancelar;
    QPushButton* cmdManual;

    void cmdRegistrar_Click();

protected:
    void aoAtivar() override;

private:
    bool calcula();
    int anoInventario() const;
    bool temInventario();
    void mostraInventario();
    bool confereData(const QDate& proposta, const QDate& data);

    QDate proposta_;
    qint64 estoqueInicial_ = 0, compras_ = 0, estoqueFinal_ = 0;
    // The closings that left result balances are told once a window.
    bool avisado_ = false;
};
