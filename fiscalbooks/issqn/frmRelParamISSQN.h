#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct PedidoISSQN;

// The parameters of the ISSQN books (establishment, period, last printed sheet) and the choice
// of the taxpayer's book, the substitute's book or the adjustment table, which it opens with
// their model read once. Brevant and Orlumo may choose any establishment of the company.
class frmRelParamISSQN : public Formulario {
    Q_OBJECT
public:
    explicit frmRelParamISSQN(QWidget* parent = nullptr);

    QLineEdit* txtEstabelecimento;
    QPushButton* cmdBuscaEstabelecimento;
    QLineEdit* txtEstabelecimentoNome;
    QLineEdit* txtInscMunic;
    QLineEdit* txtUltimaPaginaImpressa;
    QComboBox* cboMeses;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QRadioButton* optRegISSQNContribuinte;
    QRadioButton* optRegISSQNSubstituto;
    QRadioButton* optQuadroAjuste;
    QPushButton* txtCompensacao;
    QPushButton* cmdTermos;
    QPushButton* cmdExibir;

    // The window the chosen option opens, not shown yet; nullptr when the inputs are incomplete.
    QWidget* janelaEscolhida();

protected:
    void aoCarregar() override;

private:
    void estabelecimentoMudou();
    void buscaEstabelecimento();
    void exibe();
};
