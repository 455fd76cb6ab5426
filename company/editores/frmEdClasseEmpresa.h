#pragma once

#include "company/comum/CamposEndereco.h"
#include "core/interface/Formulario.h"
#include "core/programa/Programa.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QDate;
class QVBoxLayout;
class Recordset;

// The classification of the current company (legal nature, activity, kind of activity, start
// of activity, capital, instalment programme; Tervano's annex and framing, or the presumed-profit
// programs' revenue of the year before, contributor answers and special-activity flags): loaded
// when the window is shown, saved by "&Salvar" after its checks.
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
    // Brevant and Orlumo.
    QLineEdit* txtRecBrutaAnoAnt;
    RespostasContribuinte contribuinte;
    QCheckBox* chkEntFinan;
    QCheckBox* chkLucExterior;
    QCheckBox* chkBenFiscais;
    QCheckBox* chkFactoring;
    QCheckBox* chkImobiliaria;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;
    QPushButton* cmdRetornar;
    QPushButton* cmdAvancar;

    void cmdEmpresa_LocCNAE_Click();
    void cmdEmpresa_LocCadNatJur_Click();
    void cmdSalvar_Click();

protected:
    void aoCarregar() override;

private:
    void aplicaExclusiva(const QString& cnae, bool escolhida);
    void montaLucroPresumido(QVBoxLayout* layout);
    void carregaLucroPresumido(const Recordset& rs);
    bool confereCodigosETipo();
    bool gravaTervano(const QDate& inicio, const QString& tipo);
    bool gravaLucroPresumido(const QDate& inicio, const QString& tipo);
    Programa programa_;
    QString tipoGravado_;
};

// The standing of a CNAE subclass in the simplified regime: "I" barred, "A" barred and allowed
// activities alike, "" otherwise (also for a subclass the table lacks).
QString BuscaSituacaoCNAE(const QString& subclasse);
