#pragma once

#include "core/interface/Formulario.h"
#include "statements/encerramento/PlanoEncerramento.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The second step of the year-end closing: lists the result accounts with their balances up to
// the closing date and the result. Only "&Concordo, quero encerrar" writes the closing, in one
// transaction (it posts entries and locks the year, so the window waits for the user); "&Vou
// fazer outros registros" writes nothing and opens the entries menu.
class frmECR : public Formulario {
    Q_OBJECT
public:
    frmECR(PedidoEncerramento pedido, PlanoEncerramento plano, QWidget* parent = nullptr);

    QLabel* lblEncerramento;
    QTreeWidget* lvwDemonstrativo;
    QLineEdit* txtResultado;
    QPushButton* cmdConcordo;
    QPushButton* cmdRegistros;

    void cmdConcordo_Click();
    void cmdRegistros_Click();

protected:
    void aoCarregar() override;

private:
    PedidoEncerramento pedido_;
    PlanoEncerramento plano_;
};
