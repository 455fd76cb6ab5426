#pragma once

#include "core/interface/Formulario.h"
#include "dashboard/lancamento/LancamentoRapido.h"
#include "dashboard/modelo/ArquivoLayout.h"
#include "dashboard/modelo/PaginasWeb.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTimer;
class QToolButton;
class QTreeWidget;

// Tervano's dashboard "Meu Varnel": a maximised work window of the main window with thirty
// draggable shortcut tiles, three web panels, the user's background picture, a settings panel
// with the list of shortcuts and a quick cash entry. Its layout (the model below, in twips) is
// saved to SS.ini in the data folder every second and restored at the next opening. While it is
// open the main window's side bar and icon bar are hidden.
class frmDashboard : public Formulario {
    Q_OBJECT
public:
    explicit frmDashboard(QWidget* parent = nullptr);
    ~frmDashboard() override;

    // The open dashboard, nullptr when none.
    static frmDashboard* instancia();

    // The fixed controls.
    QLabel* lblMeuVarnel;
    QLabel* imgConfiguracoes;
    QLabel* lblConfiguracoes;
    QLabel* imgInfo;
    QLabel* lblInfo;
    QLabel* imgFecharMeuVarnel;
    QLabel* lblFecharMeuVarnel;
    QLabel* imgFundoCliente;
    QTimer* timPosicao;

    // The tiles, in the order of Blocos().
    std::array<QLabel*, NumeroBlocos> imagens{};
    std::array<QLabel*, NumeroBlocos> rotulos{};

    // The settings panel.
    QFrame* pctConfiguracoes;
    QLabel* imgFecharConfiguracoes;
    QLabel* lblFecharConfiguracoes;
    QTreeWidget* lvwConfiguracao;
    QCheckBox* chkLancamentoContabil;
    QCheckBox* chkNoticias;
    QCheckBox* chkTempo;
    QCheckBox* chkCalendarioWidget;
    QLineEdit* txtImagem;
    QToolButton* cmdBuscaImagem;
    QLabel* imgVoltarFundoPadrao;
    QLabel* lblVoltarFundoPadrao;
    QLabel* imgDesativarDash;
    QLabel* Label2;

    // The web panels, in the order of PaginaPainel.
    std::array<QFrame*, 3> frames{};
    std::array<QTextBrowser*, 3> navegadores{};
    std::array<QLabel*, 3> fechaPaineis{};
    std::array<QCheckBox*, 3> caixasPaineis{};

    // The quick cash entry.
    QFrame* ptcLancamentoCaixaDash;
    QPushButton* cmdEntrada;
    QPushButton* cmdSaida;
    QLineEdit* txtData;
    QLabel* lblDtaEntradaSaida;
    QLineEdit* txtDtaEntradaSaida;
    QComboBox* cboHistorico;
    QLineEdit* txtNoDoc;
    QLineEdit* txtSerie;
    QLineEdit* txtCfop;
    QLabel* imgCFOP;
    QLabel* lblFornecedor;
    QComboBox* cboFornecedor;
    QPushButton* cmdBuscaCodigo;
    QLineEdit* txtConta;
    QLabel* imgMais;
    QLineEdit* txtDescricao;
    QLineEdit* txtValor;
    QComboBox* cboEstabelecimento;
    QPushButton* cmdRegistrar;
    QLabel* lblMovimento;
    QLabel* lblCLFN;
    QLabel* lblCodConta;

    // The layout as the controls show it.
    const EstadoLayout& layout() const { return layout_; }

    // The periodic save: writes SS.ini.
    void Posicoes();
    // Appends the thirty shortcut rows, unticked.
    void CarregaLista();
    // A click in the shortcut list: every row's tick goes to its tile.
    void aplicaMarcasDaLista();
    // One pointer movement over a tile's picture or a panel (positions in twips of the
    // control).
    void movimentoBloco(int indice, Qt::MouseButtons botoes, float x, float y);
    void movimentoPainel(int painel, Qt::MouseButtons botoes, float x, float y);
    void movimentoConfiguracoes(Qt::MouseButtons botoes, float x, float y);
    void movimentoLancamento(Qt::MouseButtons botoes, float x, float y);
    // The tile's action (a double click on its picture).
    void acionaBloco(int indice);

    // The settings button, the reset, the background choices.
    void abreConfiguracoes();
    void retornaConfiguracoesOriginais();
    void buscaImagem();
    void voltaFundoPadrao(bool apagaCopia);

    // The quick cash entry.
    void escolheMovimento(bool entrada);
    void buscaPessoa();
    void escolheConta();
    void buscaCfop();
    void registra();
    void buscaHistoricoPorIdentificacao();
    EntradaLancamentoRapido entradaLancamento() const;

protected:
    void aoCarregar() override;
    bool aoDescarregar() override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaBlocos();
    void montaConfiguracoes();
    void montaPaineisWeb();
    void montaLancamento();
    void colocaBloco(int indice);
    void colocaPainel(int painel);
    void aplicaLayout();
    void painelWeb(int painel, bool ligado);
    void painelLancamento(bool ligado);
    void mostraBarrasPrincipal(bool visiveis);
    void mostraImagemFundo(const QString& arquivo);
    void redimensiona();

    EstadoLayout layout_;
    float configuracoesTop_ = 3360, configuracoesLeft_ = 15480;
    bool maximizada_ = false;
};
