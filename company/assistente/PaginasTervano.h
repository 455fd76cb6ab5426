#pragma once

#include "PaginaAssistente.h"
#include "company/comum/CaixasParticipacoes.h"
#include "company/comum/CaixasRepresentante.h"
#include "company/comum/CamposEndereco.h"
#include "company/comum/CamposIdentificacao.h"
#include "company/comum/ListaSocios.h"
#include "core/programa/Programa.h"

#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The pages of the program's new-company wizard, in the order they are created.
QVector<PaginaAssistente*> CriaPaginasAssistente(Programa programa);

// Page 0: the instructions.
class frmNovaEmpresa0 : public PaginaAssistente {
    Q_OBJECT
public:
    explicit frmNovaEmpresa0(Programa programa);
    QPushButton* cmdAvancar;
    QPushButton* cmdFechar;
    void aoMostrar() override;

private:
    bool passaAdiante_;
};

// Page 1: the classification (legal nature, activity, kind of activity, annex, capital).
class frmNovaEmpresa1 : public PaginaAssistente {
    Q_OBJECT
public:
    explicit frmNovaEmpresa1(Programa programa);
    QLineEdit* txtEmpresa_CodNatJur;
    QLineEdit* txtEmpresa_NatJurExtV;
    QLineEdit* txtEmpresa_CNAE;
    QLineEdit* txtEmpresa_CNAEExtV;
    QPlainTextEdit* txtEmpresa_Contrato;
    QComboBox* cboTipoAtividade;
    QComboBox* cboAnexo;
    QComboBox* cboCreditoICMS;
    QComboBox* cboCreditoIPI;
    QLineEdit* txtCapital;
    QLineEdit* txtAtivosExt;
    QRadioButton* optNenhum;
    QRadioButton* optPAES;
    QRadioButton* optREFIS;
    QPushButton* cmdEmpresa_LocCadNatJur;
    QPushButton* cmdEmpresa_LocCNAE;
    QPushButton* cmdRetornar;
    QPushButton* cmdAvancar;
    QPushButton* cmdManual;

    void aoMostrar() override;
    bool confere() override;
    // Enter in the code boxes: the lookup; antes goes before the description found.
    bool enterCodigo(const QString& sql, QLineEdit* codigo, QLineEdit* descricao,
                     const QString& antes, QWidget* seguinte, bool& falhou);
    void enterCNAE(const QString& antes);
    void enterNaturezaJuridica(const QString& antes);
    // The description of the CNAE code in its box, empty when the table lacks the code; whether
    // it was found.
    bool descricaoCNAE();
    void saiCNAE();
    void saiNaturezaJuridica();
    void cmdEmpresa_LocCadNatJur_Click();
    void cmdEmpresa_LocCNAE_Click();
};

// Page 2: identification and address.
class frmNovaEmpresa2 : public PaginaAssistente, public CaixasEnderecoEmpresa {
    Q_OBJECT
public:
    explicit frmNovaEmpresa2(Programa programa);
    QLineEdit* txtEmpresa_NomeEmpresa;
    QLineEdit* txtCNPJ;
    QLineEdit* txtIncricaoEstadual;
    QLineEdit* txtIM;
    QComboBox* cboEnquadramento;
    QLineEdit* txtInicioAtividade;
    QLineEdit* txtNIRE;
    QLineEdit* txtDataReg;
    QLineEdit* txtNumeroRegCartorio;
    QLineEdit* txtRecBrutaAnoAnt;       // presumed profit only
    RespostasContribuinte contribuinte; // presumed profit only
    QPushButton* cmdCadFilial;
    QPushButton* cmdRetornar;
    QPushButton* cmdAvancar;

    void aoMostrar() override;
    bool confere() override;
    void cmdCadFilial_Click();

private:
    void saiCNPJ();
    void saiInicioAtividade();
    bool confereLucroPresumido();
    void guardaIdentificacao();
    bool confereDados();
    RotulosIdentificacao rotulos_;
    Programa programa_;
    bool primeiraVez_ = true;
};

// Page 3: the partners (no page leads to it).
class frmNovaEmpresa3 : public PaginaAssistente {
    Q_OBJECT
public:
    explicit frmNovaEmpresa3(Programa programa);
    CamposSocio campos;
    QPushButton* cmdSocios_IncluirSocio;
    QPushButton* cmdSocios_RemoverSocio;
    QPushButton* cmdRetornar;
    QPushButton* cmdAvancar;

    void aoMostrar() override;
    bool confere() override;
    void cmdSocios_RemoverSocio_Click();
};

// Page 4: the partners' holdings in other companies (only page 3 leads to it).
class frmNovaEmpresa4 : public PaginaAssistente, public CaixasParticipacoes {
    Q_OBJECT
public:
    frmNovaEmpresa4();
    QComboBox* cboSocios_FuncaoSociedade;
    QRadioButton* optSS_Sim;
    QRadioButton* optSS_Nao;
    QPushButton* cmdRetornar;
    QPushButton* cmdAvancar;

    void aoMostrar() override;
    void cmdParticipacoes_Incluir_Click();
};

// The legal representative; keeps the head office of the company (Tervano's page 5; page 4 of
// the presumed-profit wizard, whose "&Salvar" stores the company).
class frmNovaEmpresa5 : public PaginaAssistente, public CaixasRepresentante {
    Q_OBJECT
public:
    explicit frmNovaEmpresa5(Programa programa);
    QLineEdit* txtCertDigital;
    QRadioButton* opteCPF;
    QRadioButton* opteCNPJ;
    QLabel* lblTipoDoc;
    QPushButton* cmdRetornar;
    QPushButton* cmdAvancar;

    void aoMostrar() override;
    bool confere() override;

private:
    Programa programa_;
};

// Page 6: the revenue of the months of the year before.
class frmNovaEmpresa6 : public PaginaAssistente {
    Q_OBJECT
public:
    frmNovaEmpresa6();
    QLabel* lblClassificacaoV;
    QLabel* lblDataInicioV;
    QLabel* lblAtividadeV;
    QLabel* lblFaixaV;
    QComboBox* cboAno;
    QComboBox* cboMes;
    QLineEdit* txtRecBruta;
    QTreeWidget* lvwValores;
    QPushButton* cmdAdicionar;
    QPushButton* cmdRemover;
    QPushButton* cmdAvancar;
    QPushButton* cmdRetornar;

    void aoMostrar() override;
    bool confere() override;
    void cmdAdicionar_Click();

private:
    void escolheAno();
    QDate inicio() const;
};

// Page 8: the summary of the regime's requirements; stores the company.
class frmNovaEmpresa8 : public PaginaAssistente {
    Q_OBJECT
public:
    frmNovaEmpresa8();
    QLabel* imgAtividade;
    QLabel* imgLimiteSocios;
    QLabel* imgLimiteME_EPP;
    QLabel* imgFat;
    QLabel* imgRAZIVIV;
    QPlainTextEdit* txtResultado;
    QPushButton* cmdSalvar;
    QPushButton* cmdRetornar;

    void aoMostrar() override;
    void cmdSalvar_Click();
};

// The finish (Tervano's page 9, page 5 of the presumed-profit wizard); makes the new company
// the current one.
class frmNovaEmpresa9 : public PaginaAssistente {
    Q_OBJECT
public:
    explicit frmNovaEmpresa9(Programa programa);
    QLabel* txtTexto1;
    QLabel* lblCodigoEmpresa;
    QLabel* lblNomeEmpresa;
    QCheckBox* chkAtivar;
    QCheckBox* chkSaldos;
    QPushButton* cmdFechar;

    void aoMostrar() override;
    bool aoFecharJanela() override;
    // Stores the company when it is not stored yet, makes it current and opens what follows;
    // the page stays when the save failed, nothing follows when the company did not become
    // current.
    enum class Conclusao { NaoGravada, SemEmpresaAtual, Concluida };
    Conclusao conclui();

private:
    void cmdFechar_Click();
    void avaliaReceita();
    Programa programa_;
};
