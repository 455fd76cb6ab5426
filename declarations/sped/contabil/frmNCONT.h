#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// "NCONT": the reduced accounting file of a period, written where the user chooses. No menu of
// the programs opens it.
class frmNCONT : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmNCONT(QWidget* parent = nullptr);

    QComboBox* cboPeriodo;
    QComboBox* cboIndicadorSituacao;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QPushButton* cmdGerar;

private:
    void escolhePeriodo(int indice);
    void gera();
};
