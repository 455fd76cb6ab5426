#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The repair tool, shown modally: "Executar" re-dates the tax rows of the current
// establishment's invoices of a date range; "FixPlano" points entries that use another
// company's account to the company's own account and then ends the program. Both ask for the
// maintenance access code.
class frmFixTool : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmFixTool(QWidget* parent = nullptr);

    QLabel* lblSenha;
    QLineEdit* txtSenha;
    QLabel* lblDataIni;
    QLineEdit* txtDataIni;
    QLabel* lblDataFim;
    QLineEdit* txtDataFim;
    QPushButton* cmdExecutar;
    QPushButton* cmdFixPlano;

private:
    bool codigoConfere();
    void executa();
    void fixPlano();
};
