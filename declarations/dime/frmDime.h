#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Dime": the monthly DIME of an establishment of a company of Santa Catarina. The period is the
// month before the current one; the options go into record 21.
class frmDime : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmDime(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLineEdit* txtEstabelecimento;
    QPushButton* cmdBuscaEstabelecimento;
    QLineEdit* txtEstabelecimentoNome;
    QComboBox* cboMeses;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QComboBox* cboTipoDeclaracao;
    QComboBox* cboRegimeApuracao;
    QComboBox* cboTransferenciaCredito;
    QComboBox* cboCreditosPresumidos;
    QComboBox* cboMovimento;
    QComboBox* cboEscritaContabil;
    QComboBox* cboEnquadramento;
    QComboBox* cboSubistitutoTrib;
    QLineEdit* txtNumeroTrabalhadores;
    QPushButton* cmdGerar;

protected:
    void aoCarregar() override;

private:
    void gera();
};
