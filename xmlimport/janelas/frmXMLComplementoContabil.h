#pragma once

#include "core/interface/Formulario.h"
#include "xmlimport/mapeamento/MontaNota.h"
#include "xmlimport/mapeamento/VarianteImportacao.h"

#include <QList>

#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;

// "Complemento de importação": the accounting data an NF-e import asks once for its notes (the
// accounts of the entries, the date, CFOP, CST, item type, credit base and history), with the
// company's saved sets in ParamNfe. One dialog for the three programs: the caller presets it from
// its variant, runs it, and reads the choices; its close box cancels.
class frmXMLComplementoContabil : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmXMLComplementoContabil(QWidget* parent = nullptr);

    // The caller's presets: direction, captions, boxes shown, initial texts, the chosen file.
    // pasta: arquivo is the folder of a batch's files, not one note's file. Each batch starts
    // clean (iniciaLote); mesmoLote: the next note of a batch that asks for each note, which
    // keeps what the user chose for the last one.
    void prepara(const VarianteImportacao& v, const QString& arquivo, bool pasta = false,
                 bool mesmoLote = false);
    // The note's emission date and its exit or entry date (the emission date when none).
    void defineDatas(const QDate& emissao, const QDate& saida = {});
    // The emission dates of the notes a batch asks the complement for once: the one date, or
    // the earliest and the latest ("05/03/2026 a 20/03/2026").
    void mostraEmissoes(const QDate& primeira, const QDate& ultima);
    // Shows the dialog modally; the choices after "Avançar", nothing when it was closed.
    std::optional<EscolhasComplemento> pede();
    // The choices its controls hold.
    EscolhasComplemento escolhas() const;

    QLabel* lblTitulo;
    QLabel* lblIdNota;
    QLabel* lblEntSai;
    QLabel* lblDtaSaiEnt;
    QLineEdit* txtDtaSaiEnt;
    QLabel* lblDtaIni;
    QLineEdit* txtDataEmissao;
    QLabel* lblCFOP;
    QLineEdit* txtCfop;
    QToolButton* imgCFOP;
    QLabel* lblCST;
    QLineEdit* txtCST;
    QPushButton* cmdCST;
    QLabel* Label3;
    QLineEdit* txtCodTipoItem;
    QPushButton* cmdBuscaTipoItem;
    QLineEdit* txtTipoItemDescricao;
    QLabel* lblBase;
    QComboBox* cboBase;
    QLabel* lblComplemento;
    QLineEdit* txtComplemento;
    QLabel* lblConta;
    QLineEdit* txtContaD;
    QToolButton* imgMaisD;
    QLabel* lblCodContaD;
    QLabel* Label2;
    QLineEdit* txtContaC;
    QToolButton* imgMaisC;
    QLabel* lblCodContaC;
    QGroupBox* fraCreditoImposto;
    QRadioButton* optSim;
    QRadioButton* optNao;
    QGroupBox* Frame1;
    QTreeWidget* lvwParametros;
    QLabel* Label6;
    QLineEdit* txtCodPessoalParam;
    QPushButton* cmdAdicionarParametroSegundo;
    QPushButton* cmdExcluirParam;
    QPushButton* cmdAvancar;

    void BuscaParametro();
    void lvwParametros_Click();
    void cmdAdicionarParametroSegundo_Click();
    void cmdExcluirParam_Click();
    void cmdAvancar_Click();
    void imgMaisD_Click();
    void imgMaisC_Click();

protected:
    // The older batch layout: sets without history and base, a date required, pickers chained.
    frmXMLComplementoContabil(bool layoutLote, QWidget* parent);
    void aoCarregar() override;
    void aoAtivar() override;

private:
    void escolheConta(const QString& seletor, QLineEdit* texto, QLabel* codigo);
    void procuraEmDominio(const QString& dominio, const QString& titulo, QLineEdit* caixa);
    // The box the user fills after that one (the first for none), shown and taking the focus;
    // "Avançar" after the last.
    QWidget* caixaDepois(const QWidget* caixa) const;
    // What a batch's first opening shows: the kind's presets and the company's saved choices.
    void iniciaLote(const VarianteImportacao& v);
    QList<QWidget*> caixas_; // the boxes the user fills, in reading order
    bool avancou_ = false;
    bool lote_ = false;
    QString tipoItemDaEmpresa_; // the item type the company's activity proposes
};

// "Complemento de importação" in its older batch layout, which no window opens.
class frmLoteXMLComplementoContabil : public frmXMLComplementoContabil {
    Q_OBJECT
public:
    explicit frmLoteXMLComplementoContabil(QWidget* parent = nullptr);
};

// The program's one dialog, created the first time it is asked for.
frmXMLComplementoContabil& FormXMLComplementoContabil();
