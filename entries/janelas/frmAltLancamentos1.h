#pragma once

#include "core/interface/Formulario.h"

class ListaLancamentos;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The entry edit dialog: corrects one entry of the company and the head of its note, or hands an
// entry without a note to the general entry window to be posted again with its fiscal side.
class frmAltLancamentos1 : public FormularioDialogo {
    Q_OBJECT
public:
    // opener: the list whose chosen entry is loaded and which is refreshed after a save.
    frmAltLancamentos1(ListaLancamentos* opener, QWidget* parent = nullptr);

    QLabel* lblCodLancamento;
    QLineEdit* txtData;
    QLineEdit* txtDtaSaiEnt;
    QComboBox* cboHistorico;
    QLineEdit* txtValor;
    QLineEdit* txtContaD;
    QLabel* lblCodContaD;
    QPushButton* imgMaisD;
    QLineEdit* txtContaC;
    QLabel* lblCodContaC;
    QPushButton* imgMaisC;
    QComboBox* cboFornecedor;
    QPushButton* cmdBuscaCodigo;
    QLineEdit* txtNoDoc;
    QLineEdit* txtSerie;
    QLineEdit* txtCfop;
    QPushButton* imgCFOP;
    QLineEdit* txtEspecie;
    QPushButton* cmdBuscaEspecie;
    QComboBox* cboEstabelecimento;
    QComboBox* cboSituacaoNota;
    // The access key of an NF-e note changed to cancelled, asked as the entry windows ask it.
    QLabel* lblChaveAcesso;
    QLineEdit* txtChaveAcesso;
    QPushButton* cmdSalvar;
    QPushButton* cmdCancelar;
    QPushButton* cmdConcluirFiscal;
    QPushButton* cmdPlanoContas;

protected:
    void aoCarregar() override;

private:
    // The key and focus rules of the dialog's fields.
    void declaraTeclas();
    bool carregaLancamento();
    void cmdSalvar_Click();
    void buscaPessoa();
    void escolheConta(bool debito);
    void concluirNoFiscal();
    // The key's row shown when the entry's note takes a key (ExigeChaveAcesso).
    void mostraChaveAcesso();
    bool exigeChaveAcesso() const;

    ListaLancamentos* opener_;
    QString pessoaNota_; // the tag of the person box: the note person's CdPessoa
    bool temNota_ = false;
};
