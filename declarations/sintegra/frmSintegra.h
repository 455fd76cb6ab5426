#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Sintegra": the establishment and the period of a Sintegra file, written where the user
// chooses. One window for the three programs; what differs is the program's profile.
class frmSintegra : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSintegra(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QGroupBox* Frame1;
    QLineEdit* txtEstabelecimento;
    QPushButton* cmdBuscaEstabelecimento;
    QLineEdit* txtEstabelecimentoNome;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QComboBox* cboMeses;
    QPushButton* cmdGerarArquivo;
    QPushButton* cmdManual;
    QLabel* Label2;
    QLabel* Label3;

protected:
    void aoCarregar() override;
    bool aoDescarregar() override;

private:
    // The inputs: an establishment (the lookup opens when there is none) and a valid period.
    bool verificaCampos();
    void geraArquivo();
};
