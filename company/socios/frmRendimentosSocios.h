#pragma once

#include "core/interface/Formulario.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The partners' yearly income ("Rendimentos anuais dos sócios") of Brevant and Orlumo: what the
// current company paid each partner in the previous year, typed only once that year is closed.
class frmRendimentosSocios : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmRendimentosSocios(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLineEdit* txtCodigo;
    QPushButton* cmdBuscaCodigo;
    QLineEdit* txtSocios_NomeCompleto;
    QLabel* lblCodRemuneracao;
    QGroupBox* fraRendimentos;
    QLabel* lblAno;
    QLineEdit* txtRemuneracaoTrabalho;
    QLineEdit* txtLucroDividendo;
    QLineEdit* txtJurosCapital;
    QLineEdit* txtDemaisRendimentos;
    QLineEdit* txtIRRetidoFonte;
    QPushButton* cmdRegistrar;

protected:
    void aoCarregar() override;

private:
    // The amount boxes in the order of the table's columns.
    std::array<QLineEdit*, 5> caixasValores() const;
    void carregaSocio();
    void registra();
};
