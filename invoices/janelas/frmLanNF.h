#pragma once

#include "ModeloListaNota.h"
#include "VarianteNotaFiscal.h"
#include "core/interface/Formulario.h"
#include "invoices/modelo/CalculosNota.h"
#include "invoices/modelo/NotaFiscal.h"

#include <QHash>
#include <QPointer>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class QTreeView;
class frmISSDados;

// "Lançamentos Fiscais": a note in three steps (header, items, taxes of each item). Openers
// write the note's code into txtCodigo (and the entry's CFOP into txtCfop), which loads it. The
// three lists are views over models of the note held in the window, and the window changes the
// note through them; "Registrar" writes it with GravaNota. The invoice form and its older update
// twin are this class with their variants as data.
class frmLanNF : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmLanNF(const VarianteNotaFiscal& variante, QWidget* parent = nullptr);
    ~frmLanNF() override;

    const VarianteNotaFiscal& variante() const { return variante_; }
    const NotaFiscal& nota() const { return nota_; }

    // Step 1 (header); the key fields stay in a hidden frame.
    QLineEdit *txtCodigo, *txtDtaEmissao, *txtDtaEntrega, *txtEstabelecimento,
        *txtEstabelecimentoNome, *txtEminente, *txtEmitenteNome, *txtEmitenteUf, *txtDestinatario,
        *txtDestinatarioNome, *txtNumero, *txtSerie, *txtSubSerie, *txtModelo, *txtEspecie,
        *txtCfop;
    QComboBox *cboEntradaSaida, *cboSituacaoNota;
    QPushButton *cmdBuscaCodigo, *cmdBuscaEstabelecimento, *cmdBuscaEmitente, *cmdBuscaDestinatario,
        *cmdBuscaEspecie, *cmdAvancar1, *cmdCancelar, *cmdISS;
    QLineEdit *txtValorFrete, *txtValorDescontos, *txtDespAcessorias, *txtValorSeguro,
        *txtValorMercadoriasServicos, *txtBaseCalcIRRF, *txtImpRetidoFonte,
        *txtBaseCalcPrevRetidoFonte, *txtPrevidenciaRetidaFonte, *txtPisRetFonte,
        *txtCofinsRetFonte, *txtBaseCalcICMSST, *txtICMSST, *txtPISST, *txtCOFINSST,
        *txtValorTotalPis, *txtValorTotalCofins;
    QLineEdit *txtPlaca, *txtQtdVolumesTransportados, *txtPesoBruto, *txtPesoLiquido,
        *txtSiglaUfPlaca, *txtNrDocFrete, *txtObs, *txtNrXML;
    QComboBox *cboTipoFrete, *cboCifFob;
    QLabel *lblCodLan, *lblCodLancamentoSS_LP, *lblTotalNota, *lblOperacao, *lblVlAlterado,
        *lblCifFob, *lblNrDocFrete, *lblNrXML;
    QFrame *shpEtapa1, *shpEtapa2, *shpEtapa3;
    QGroupBox *fraNotaComplemento, *fraItens, *fraTribs;
    QToolBar* tlbMenu;
    QAction *actNovo, *actExcluir, *actSalvar, *actCancelar;

    // Step 2 (items).
    QLineEdit *txtProduto, *txtProdutoDescricao, *txtQuantidade, *txtPreco, *txtValorMercadoria,
        *txtDescontoTotalItem;
    QPushButton *cmdBuscaProduto, *cmdEtapa2NovoItem, *cmdIncluirProduto, *cmdRetornar2,
        *cmdAvancar2;
    QTreeView* lvwItens;
    QToolBar* tlbMenuItens;

    // Step 3 (taxes of an item).
    QTreeView *lvwTribsItens, *lvwTribs;
    QLineEdit *txtTributo, *txtBase, *txtAliquota, *txtReducaoBase, *txtBaseCalculo,
        *txtValorTributo, *txtCST;
    QPushButton *cmdBuscaTributo, *cmdBuscaCFOP, *cmdBase1, *cmdBase2, *cmdBase3, *cmdBuscaBase,
        *cmdBuscaCST, *cmdRetornar3, *cmdNovoItem, *cmdSalvar;
    QLabel *lblBase1, *lblBase2, *lblBase3, *lblCST, *lblValorTotItem;
    QRadioButton *opt1, *opt2;
    QToolBar* tlbMenuTribs;

    // The ISS dialog of the note, created on first use and discarded by ICMS or IPI.
    frmISSDados* issDados();

    // The operations other windows and tests use.
    void LimpaNota();
    bool CamposChavePreenchidos() const;
    void GravaNotaDaJanela();
    void ExcluiNotaDaJanela();
    void IncluiItem();
    void CarregaItemSelecionado();
    void IncluiTributo();
    void CarregaTributoSelecionado();
    void escolheItemDosTributos(int linha);

protected:
    void aoCarregar() override;
    bool aoDescarregar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaCabecalho();
    void montaItens();
    void montaTributos();
    void montaTeclas();
    void montaTeclasTributos();
    std::optional<Centavos> valorAdmGravado(qint64 codigo) const;
    void mostraEtapa(int etapa);
    void defineModo(int modo);
    void estadoOcioso();
    void habilitaBuscas(bool trabalho);
    void carregaNota();
    void mudaEstabelecimento();
    void mudaEmitente();
    void mudaDestinatario();
    void mudaEspecie();
    void mudaDirecao();
    void mudaTributo();
    void mudaBase();
    void mudaCST();
    void calculaValorTributo();
    void propoeBase(bool valorMenosDesconto);
    void mostraBasesDaDirecao();
    void avancaCabecalho();
    void avancaItens();
    void salvaPeloBotao();
    void novoPelaBarra(bool pressionado);
    void buscaPessoa(QLineEdit* caixa, bool emitente);
    void buscaProduto(bool soAtivosCompartilhados);
    void calculaValorItem(QLineEdit* origem);
    void juntaCabecalho();
    EncargosNota encargos() const;
    void reparteEncargos();
    bool totalConferido();
    void defineNota(NotaFiscal nota);
    void leDescricao(const QString& produto);
    void contaUso(const QString& tabela, const QString& chave, const QString& codigo);
    QString direcao() const;

    const VarianteNotaFiscal& variante_;
    NotaFiscal nota_;
    // The note's items (both item lists show them) and tax rows, as the lists' models.
    ModeloItensNota* itens_ = nullptr;
    ModeloTributosNota* tributos_ = nullptr;
    QHash<QString, QString> descricoes_; // product code → description, read as rows come in
    QPointer<frmISSDados> iss_;
    qint64 codItem_ = 0;
    bool carregando_ = false;
    // The loaded note's charges as stored, and what its items and charges lacked of its total:
    // none for a note that had no items.
    std::optional<EncargosNota> encargosGuardados_;
    std::optional<Centavos> faltaGuardada_;
    // The user typed the tax box of the row being formed: it is no longer worked out.
    bool impostoDigitado_ = false;
    // The item row whose tax is being formed (-1: none), so choosing it again replaces nothing.
    int itemDosTributos_ = -1;
    // The stored quantity and price "Alterar" wrote into their boxes, with the text written: a
    // box the user left as it was stands for the stored figure, whatever its decimals.
    struct ValorCarregado {
        QString texto;
        double valor = 0;
    };
    std::optional<ValorCarregado> quantidadeCarregada_, precoCarregado_;
};
