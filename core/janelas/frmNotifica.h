#pragma once

#include "core/interface/Formulario.h"

class QFrame;
class QLabel;
class QPushButton;

// The notice that tells why a company does not fit the simplified regime, shown modally: the
// caller writes the reason into lblTexto and runs exec().
class frmNotifica : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmNotifica(QWidget* parent = nullptr);

    QFrame* shpAtencao;
    QLabel* imgSemaforo;
    QLabel* lblAtencao;
    QLabel* lblSubTitulo;
    QLabel* imgSimbolo;
    QLabel* lblTexto1;
    QLabel* lblTexto;
    QFrame* itcSeparador;
    QPushButton* cmdContinuar;

protected:
    void aoAtivar() override;
};
