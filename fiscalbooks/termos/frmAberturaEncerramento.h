#pragma once

#include "PedidoTermo.h"
#include "core/interface/Formulario.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The choice of a fiscal book's terms ("Termo de Abertura e Encerramento"), the same in the
// three programs: the book and its model, the establishment, the period, the number of sheets
// and the order number. "Exibir" checks them, stores the order number and the sheets in
// NumOrdemLivro and NumPaginasLivro and shows the book's term printer modally with the request.
class frmAberturaEncerramento : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmAberturaEncerramento(QWidget* parent = nullptr);

    QGroupBox* fraParamRelatorios;
    QGroupBox* fraRegistros;
    QRadioButton* optRegEntradas;
    QRadioButton* optRegSaidas;
    QRadioButton* optP9;
    QRadioButton* optP8;
    QRadioButton* optRegISSQN;
    QGroupBox* fraModelos;
    QRadioButton* opt1;
    QRadioButton* opt2;
    QRadioButton* opt3;
    QRadioButton* opt4;
    QRadioButton* optISSQN;
    QGroupBox* fraPeriodo;
    QComboBox* cboMeses;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QLineEdit* txtEstabelecimento;
    QPushButton* cmdBuscaEstabelecimento;
    QLineEdit* txtEstabelecimentoNome;
    QLineEdit* txtNumPaginas;
    QLineEdit* txtNumOrdem;
    QPushButton* cmdExibir;

    // The model of the book and model options: "P1", "P1A", "P2", "P2A", "P9", "P8", "ISSQN".
    QString modeloEscolhido() const;
    // The request "Exibir" hands the printer.
    PedidoTermo pedido() const;

protected:
    void aoCarregar() override;

private:
    void escolheLivro();
    void mostraNomeEstabelecimento();
    void buscaEstabelecimento();
    void exibe();
};
