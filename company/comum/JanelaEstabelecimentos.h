#pragma once

#include "company/assistente/RascunhoNovaEmpresa.h"
#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// An establishment as the window lists it: its code (the stored row's, or the position of a
// row held by the wizard) and its data.
struct LinhaEstabelecimento {
    int codigo = 0;
    EstabelecimentoNovaEmpresa dados;
    QString cidade;
};

// The window of a company's establishments (head office and branches), shared by the
// establishments editor and the wizard's establishments page: the list, the fields and the
// cycle of Incluir, Alterar, Excluir, Salvar, Cancelar. Where the rows live and the rules of
// saving, deleting and closing are the subclass's.
class JanelaEstabelecimentos : public FormularioDialogo {
    Q_OBJECT
public:
    explicit JanelaEstabelecimentos(QWidget* parent = nullptr);

    QTreeWidget* lvwEstabelecimentos;
    QComboBox* cboEstado;
    QComboBox* cboMunicipio;
    QComboBox* cboTipo;
    QLineEdit* txtEndereco;
    QLineEdit* txtComplemento;
    QLineEdit* txtCNPJ;
    QLineEdit* txtIE;
    QLineEdit* txtInscMunicipal;
    QLabel* lblCodigo;
    QPushButton* cmdIncluir;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QPushButton* cmdSalvar;
    QPushButton* cmdCancelar;
    QPushButton* cmdFechar;

    // Reloads the list.
    void CarregaIndice();

    void cmdIncluir_Click();
    void cmdAlterar_Click();
    void cmdSalvar_Click();
    void cmdExcluir_Click();
    void cmdFechar_Click();

protected:
    void aoAtivar() override;

    // The company's rows.
    virtual QVector<LinhaEstabelecimento> linhas() const = 0;
    // The checks after the four common ones, then the write; false keeps the editing state.
    virtual bool salva(const EstabelecimentoNovaEmpresa& dados, int codigo) = 0;
    virtual bool exclui(int codigo) = 0;
    // Whether the window may close by "&Fechar".
    virtual bool podeFechar() = 0;
    // The state-registration column of the list.
    virtual QString inscricaoListada(const LinhaEstabelecimento& linha) const;

    // The fields as an establishment (CNPJ and registration without punctuation).
    EstabelecimentoNovaEmpresa dadosDosCampos() const;
    void navegacao();
    void edicao(bool incluindo);
    void carregaMunicipios();
    bool falha(const QString& texto, QWidget* foco);

private:
    QVector<LinhaEstabelecimento> linhas_;
};
