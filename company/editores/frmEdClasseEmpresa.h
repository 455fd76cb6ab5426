#pragma once

#include "interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The classification of the current company (legal nature, activity, kind of activity, annex,
// framing, start of activity, capital, instalment programme): loaded when the window is shown,
// saved by "&Salvar" after its checks.
class frmEdClasseEmpresa : public Formulario {
    Q_OBJECT
public:
    explicit frmEdClasseEmpresa(QWidget* parent = nullptr);

    QLineEdit* txtEmpresa_CodNatJur;
    QLabel* imgNJ;
    QPushButton* cmdEmpresa_LocCadNatJur;
    QLineEdit* txtEmpresa_CNAE;
    QLabel* imgCNAE;
    QPushButton* cmdEmpresa_LocCNAE;
    QComboBox* cboTipoAtividade;
    QComboBox* cboAnexo;
    QComboBox* cboEnquadramento;
    QComboBox* cboEnquadramentoE;
    QLineEdit* txtInicioAtividade;
    QLineEdit* txtCapital;
    QLineEdit* txtAtivosExt;
    QRadioButton* optPAES;
    QRadioButton* optREFIS;
    QRadioButton* optNenhum;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;
    QPushButton* cmdRetornar;
    QPushButton* cmdAvancar;

    void cmdEmpresa_LocCNAE_Click();
    void cmdEmpresa_LocCadNatJur_Click();
    void cmdSalvar_Click();

protected:
    void aoCarregar() override;
    void aoAtivar() override;

private:
    void aplicaExclusiva(const QString& cnae, bool escolhida);
    QString tipoGravado_;
};

// The standing of a CNAE subclass in the simplified regime: "I" barred, "A" barred and allowed
// activities alike, "" otherwise (also for a subclass the table lacks).
QString BuscaSituacaoCNAE(const QString& subclasse);
