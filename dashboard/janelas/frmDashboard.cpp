#include "frmDashboard.h"

#include "ControlesPainel.h"
#include "chart/seletores/CaixaConta.h"
#include "core/banco/ErroBanco.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "dashboard/janelas/AcoesBlocos.h"
#include "dashboard/modelo/Arrasto.h"
#include "dashboard/modelo/ImagemFundo.h"
#include "dashboard/modelo/ListaAtalhos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

frmDashboard* Instancia = nullptr;

const QString Aviso = u"Aviso"_s;
const QString FundoCampo = u"background-color: #FFFFB0;"_s;

QLabel* Texto(const QString& nome, const QString& texto, QWidget* pai, bool negrito = false)
{
    QLabel* l = Rotulo(nome, texto);
    l->setParent(pai);
    l->setWordWrap(true);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The picture of a tile, by the kind of its action.
QStyle::StandardPixmap IconeDoBloco(const Bloco& b)
{
    switch (b.acao.tipo) {
    case TipoAcaoBloco::Backup:
        return QStyle::SP_DriveHDIcon;
    case TipoAcaoBloco::SelecionaEmpresa:
        return QStyle::SP_DirHomeIcon;
    case TipoAcaoBloco::Folha:
    case TipoAcaoBloco::ProgramaSuite:
        return QStyle::SP_ComputerIcon;
    case TipoAcaoBloco::ItemPrincipal:
        return QStyle::SP_FileDialogContentsView;
    case TipoAcaoBloco::Janela:
        break;
    }
    return QStyle::SP_FileDialogDetailedView;
}

template <class T> T* NoPainel(T* controle, const QString& nome, QWidget* pai)
{
    controle->setObjectName(nome);
    controle->setParent(pai);
    return controle;
}

// The history and document-number boxes: no apostrophe, letters in capitals; the history takes
// no more characters once it holds 100, but "." and Backspace.
int FiltroMaiusculas(QLineEdit* caixa, int tecla, int limite)
{
    if (tecla == 39)
        return 0;
    if (limite > 0 && caixa->text().size() > limite - 1 && tecla != CodigoTecla::Ponto &&
        tecla != CodigoTecla::Backspace)
        return 0;
    if (tecla == CodigoTecla::Backspace)
        return tecla;
    caixa->insert(QString(QChar(tecla)).toUpper());
    return 0;
}

} // namespace

frmDashboard::frmDashboard(QWidget* parent)
    : Formulario(parent), lblMeuVarnel(Texto(u"lblMeuVarnel"_s, u"Meu Varnel"_s, this)),
      imgConfiguracoes(FiguraPainel(u"imgConfiguracoes"_s, QStyle::SP_FileDialogListView, this)),
      lblConfiguracoes(Texto(u"lblConfiguracoes"_s, u"Configurações"_s, this, true)),
      imgInfo(FiguraPainel(u"imgInfo"_s, QStyle::SP_MessageBoxInformation, this)),
      lblInfo(Texto(u"lblInfo"_s, u"Novidades/Info."_s, this, true)),
      imgFecharMeuVarnel(FiguraPainel(u"imgFecharMeuVarnel"_s, QStyle::SP_DialogCloseButton, this)),
      lblFecharMeuVarnel(Texto(u"lblFecharMeuVarnel"_s, u"Fechar"_s, this, true)),
      imgFundoCliente(Rotulo(u"imgFundoCliente"_s)), timPosicao(new QTimer(this)),
      layout_(LayoutPadrao())
{
    Instancia = this;
    UsaFontePainel(this);
    setObjectName(u"frmDashboard"_s);
    setWindowTitle(u"Meu Varnel"_s);
    FundoPadraoPainel(this);
    imgFundoCliente->setParent(this);
    imgFundoCliente->setScaledContents(true);
    ColocaEmTwips(imgFundoCliente, {0, 0, 3375, 3015});
    AoClicar(imgFundoCliente, [this] { pctConfiguracoes->setVisible(false); });

    QFont titulo(u"Century Gothic"_s, 24, QFont::Bold);
    lblMeuVarnel->setFont(titulo);
    lblMeuVarnel->setWordWrap(false);
    for (QLabel* l : {lblConfiguracoes, lblInfo, lblFecharMeuVarnel})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ColocaEmTwips(lblMeuVarnel, {19320, 9960, 5055, 1095});
    ColocaEmTwips(imgConfiguracoes, {22200, 240, 705, 705});
    ColocaEmTwips(lblConfiguracoes, {21960, 960, 1215, 255});
    ColocaEmTwips(imgInfo, {20760, 240, 705, 705});
    ColocaEmTwips(lblInfo, {20400, 960, 1455, 255});
    ColocaEmTwips(imgFecharMeuVarnel, {23640, 120, 465, 555});
    ColocaEmTwips(lblFecharMeuVarnel, {23520, 720, 735, 255});
    AoClicar(imgConfiguracoes, [this] { abreConfiguracoes(); });
    AoClicar(imgFecharMeuVarnel, [this] { close(); });
    AoClicar(imgInfo, [this] {
        if (QWidget* info = CriaJanelaDisponivel(u"frmDashInformacoes"_s))
            MostraJanela(info, true);
    });

    montaBlocos();
    montaPaineisWeb();
    montaLancamento();
    montaConfiguracoes();
    imgFundoCliente->lower();

    timPosicao->setObjectName(u"timPosicao"_s);
    timPosicao->setInterval(1000);
    connect(timPosicao, &QTimer::timeout, this, &frmDashboard::Posicoes);
    timPosicao->start();
    resize(PixelsDeTwips(this, 24345), PixelsDeTwips(this, 11010));
}

frmDashboard::~frmDashboard()
{
    if (Instancia == this)
        Instancia = nullptr;
}

frmDashboard* frmDashboard::instancia()
{
    return Instancia;
}

void frmDashboard::montaBlocos()
{
    QFont fonte(u"MS Sans Serif"_s);
    fonte.setPointSizeF(8.25);
    fonte.setBold(true);
    for (int i = 0; i < NumeroBlocos; ++i) {
        const Bloco& b = Blocos()[i];
        QLabel* img = FiguraPainel(b.nomeImagem(), IconeDoBloco(b), this);
        // A picture that is not stretched shows its icon at the icon's own size.
        img->setScaledContents(b.estica);
        if (!b.estica) {
            img->setPixmap(style()->standardIcon(IconeDoBloco(b)).pixmap(32));
            img->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        img->setMouseTracking(true);
        img->installEventFilter(this);
        AoClicarDuasVezes(img, [this, i] { acionaBloco(i); });
        QLabel* rot = Texto(b.nomeRotulo(), b.legenda, this, true);
        rot->setFont(fonte);
        rot->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        rot->setAttribute(Qt::WA_TranslucentBackground);
        rot->setAttribute(Qt::WA_NoMousePropagation);
        imagens[i] = img;
        rotulos[i] = rot;
        colocaBloco(i);
    }
}

void frmDashboard::colocaBloco(int i)
{
    const Bloco& b = Blocos()[i];
    const EstadoBloco& e = layout_.blocos[i];
    ColocaEmTwips(imagens[i], {e.left, e.top, b.imagem.width, b.imagem.height});
    ColocaEmTwips(rotulos[i], {e.rotuloLeft, e.rotuloTop, b.rotulo.width, b.rotulo.height});
    imagens[i]->setVisible(e.visivel);
    rotulos[i]->setVisible(e.visivel);
}

void frmDashboard::montaConfiguracoes()
{
    pctConfiguracoes = Nomeado(new QFrame(this), u"pctConfiguracoes"_s);
    FundoPadraoPainel(pctConfiguracoes);
    pctConfiguracoes->setFrameShape(QFrame::Box);
    ColocaEmTwips(pctConfiguracoes, {configuracoesLeft_, configuracoesTop_, 6375, 7335});
    pctConfiguracoes->setVisible(false);
    pctConfiguracoes->setAttribute(Qt::WA_NoMousePropagation);
    pctConfiguracoes->installEventFilter(this);
    QFrame* p = pctConfiguracoes;

    ColocaEmTwips(Texto(u"Label1"_s, u"Configurações"_s, p, true), {0, 0, 1575, 255});
    lblFecharConfiguracoes = Texto(u"lblFecharConfiguracoes"_s, u"Fechar"_s, p);
    ColocaEmTwips(lblFecharConfiguracoes, {5400, 165, 495, 255});
    imgFecharConfiguracoes =
        FiguraPainel(u"imgFecharConfiguracoes"_s, QStyle::SP_TitleBarCloseButton, p);
    ColocaEmTwips(imgFecharConfiguracoes, {6000, 120, 240, 240});
    AoClicar(imgFecharConfiguracoes, [this] { pctConfiguracoes->setVisible(false); });
    ColocaEmTwips(Texto(u"lblAdicionaIcones"_s, u"- Adiciona/Remove atalhos"_s, p, true),
                  {120, 360, 6135, 495});

    lvwConfiguracao = NoPainel(new QTreeWidget, u"lvwConfiguracao"_s, p);
    lvwConfiguracao->setHeaderLabels({u"Ícone"_s});
    lvwConfiguracao->setRootIsDecorated(false);
    lvwConfiguracao->setColumnWidth(0, PixelsDeTwips(this, 5000));
    ColocaEmTwips(lvwConfiguracao, {120, 840, 6135, 2655});
    lvwConfiguracao->viewport()->installEventFilter(this);
    connect(lvwConfiguracao, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        const int linha = lvwConfiguracao->indexOfTopLevelItem(item) + 1;
        if (linha >= 1 && linha <= NumeroBlocos)
            layout_.blocos[IndiceDaLinha(linha)].marcado = item->checkState(0) == Qt::Checked;
    });

    ColocaEmTwips(Texto(u"lblWidgets"_s, u"- Adiciona/ Remove Complementos"_s, p, true),
                  {120, 3720, 6135, 495});
    chkLancamentoContabil =
        NoPainel(new QCheckBox(u"Lançamento Contábil Rápido"_s), u"chkLancamentoContabil"_s, p);
    ColocaEmTwips(chkLancamentoContabil, {120, 4200, 1455, 495});
    chkNoticias = NoPainel(new QCheckBox(u"Notícias"_s), u"chkNoticias"_s, p);
    ColocaEmTwips(chkNoticias, {1800, 4200, 1455, 255});
    chkTempo = NoPainel(new QCheckBox(u"Tempo"_s), u"chkTempo"_s, p);
    ColocaEmTwips(chkTempo, {1800, 4560, 1455, 255});
    chkCalendarioWidget = NoPainel(new QCheckBox(u"Calendário"_s), u"chkCalendarioWidget"_s, p);
    ColocaEmTwips(chkCalendarioWidget, {1800, 4920, 1455, 255});
    caixasPaineis = {chkNoticias, chkTempo, chkCalendarioWidget};
    for (int i = 0; i < 3; ++i)
        connect(caixasPaineis[i], &QCheckBox::toggled, this,
                [this, i](bool ligado) { painelWeb(i, ligado); });
    connect(chkLancamentoContabil, &QCheckBox::toggled, this, &frmDashboard::painelLancamento);

    ColocaEmTwips(Texto(u"Label3"_s, u"- Altera imagem de fundo"_s, p, true),
                  {120, 5400, 6135, 495});
    ColocaEmTwips(Texto(u"Label1"_s, u"Selecione uma imagem"_s, p), {240, 5760, 1815, 255});
    txtImagem = NoPainel(new QLineEdit, u"txtImagem"_s, p);
    txtImagem->setEnabled(false);
    ColocaEmTwips(txtImagem, {240, 5955, 2895, 315});
    cmdBuscaImagem = NoPainel(new QToolButton, u"cmdBuscaImagem"_s, p);
    ColocaEmTwips(cmdBuscaImagem, {2840, 5985, 270, 270});
    connect(cmdBuscaImagem, &QToolButton::clicked, this, &frmDashboard::buscaImagem);
    connect(txtImagem, &QLineEdit::textChanged, this, [this](const QString& caminho) {
        if (caminho.isEmpty())
            return;
        GuardaImagemFundo(caminho);
        mostraImagemFundo(caminho);
    });
    imgVoltarFundoPadrao = FiguraPainel(u"imgVoltarFundoPadrao"_s, QStyle::SP_BrowserReload, p);
    ColocaEmTwips(imgVoltarFundoPadrao, {1680, 6375, 240, 240});
    AoClicar(imgVoltarFundoPadrao, [this] { voltaFundoPadrao(false); });
    lblVoltarFundoPadrao = Texto(u"lblVoltarFundoPadrao"_s, u"Voltar ao fundo padrão"_s, p);
    ColocaEmTwips(lblVoltarFundoPadrao, {1920, 6405, 1695, 255});
    AoClicar(lblVoltarFundoPadrao, [this] { voltaFundoPadrao(true); });

    auto* linha = new QFrame(p);
    linha->setFrameShape(QFrame::HLine);
    ColocaEmTwips(linha, {0, 6840, 6375, 15});
    imgDesativarDash = FiguraPainel(u"imgDesativarDash"_s, QStyle::SP_DialogResetButton, p);
    ColocaEmTwips(imgDesativarDash, {240, 6960, 255, 240});
    Label2 = Texto(u"Label2"_s, u"Retorna as configurações originais"_s, p);
    ColocaEmTwips(Label2, {600, 6960, 3495, 255});
    for (QLabel* l : {imgDesativarDash, Label2})
        AoClicar(l, [this] { retornaConfiguracoesOriginais(); });
}

void frmDashboard::montaPaineisWeb()
{
    struct DefinicaoPainel {
        QString navegador, fecha;
        RetanguloTwips navegadorArea;
        float fechaLeft;
    };
    const DefinicaoPainel definicoes[3] = {
        {u"wbsNoticias"_s, u"imgFechaNoticias1"_s, {240, 360, 4455, 4740}, 4080},
        {u"wbsTempo"_s, u"imgFechaTempo"_s, {0, 360, 2445, 2460}, 2040},
        {u"wbsCalendario"_s, u"imgFecharCalendarioWidget"_s, {0, 360, 3615, 2940}, 3240},
    };
    for (int i = 0; i < 3; ++i) {
        const DefinicaoPainel& d = definicoes[i];
        QFrame* f = Nomeado(new QFrame(this), PaineisLayout()[i].nome);
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
        f->setPalette(pal);
        auto* nav = NoPainel(new QTextBrowser, d.navegador, f);
        nav->setOpenLinks(false);
        ColocaEmTwips(nav, d.navegadorArea);
        QLabel* fecha = FiguraPainel(d.fecha, QStyle::SP_TitleBarCloseButton, f);
        ColocaEmTwips(fecha, {d.fechaLeft, 0, 240, 240});
        AoClicar(fecha, [this, i] { caixasPaineis[i]->setChecked(false); });
        // The widgets run in the browser: the panel's link opens the service there.
        QLabel* link = Texto(u"lblAbreNavegador"_s, u"<a href=\"#\">Abrir no navegador</a>"_s, f);
        link->setGeometry(PixelsDeTwips(this, d.navegadorArea.left) + 4,
                          PixelsDeTwips(this, d.navegadorArea.top) + 4, 160, 20);
        connect(link, &QLabel::linkActivated, this,
                [i] { AbreEndereco(EnderecoDoPainel(PaginaPainel(i))); });
        // Passing over its strips applies the lower bound, with no button held too.
        f->setMouseTracking(true);
        f->installEventFilter(this);
        f->setAttribute(Qt::WA_NoMousePropagation);
        f->setVisible(false);
        frames[i] = f;
        navegadores[i] = nav;
        fechaPaineis[i] = fecha;
        colocaPainel(i);
    }
}

void frmDashboard::colocaPainel(int i)
{
    const EstadoPainel& e = layout_.paineis[i];
    const RetanguloTwips& a = PaineisLayout()[i].area;
    QWidget* w = i < 3 ? static_cast<QWidget*>(frames[i]) : ptcLancamentoCaixaDash;
    ColocaEmTwips(w, {e.left, e.top, a.width, a.height});
    w->setVisible(e.visivel);
}

void frmDashboard::montaLancamento()
{
    ptcLancamentoCaixaDash = Nomeado(new QFrame(this), u"ptcLancamentoCaixaDash"_s);
    FundoPadraoPainel(ptcLancamentoCaixaDash);
    ptcLancamentoCaixaDash->setFrameShape(QFrame::Box);
    ptcLancamentoCaixaDash->installEventFilter(this);
    ptcLancamentoCaixaDash->setAttribute(Qt::WA_NoMousePropagation);
    QFrame* p = ptcLancamentoCaixaDash;
    auto* g = new QGridLayout(p);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(1);

    const auto caixa = [p](const QString& nome, int maximo) {
        auto* c = NoPainel(new QLineEdit, nome, p);
        c->setMaxLength(maximo);
        return c;
    };
    g->addWidget(Texto(u"Label5"_s, u"Lançamento Contábil"_s, p, true), 0, 0, 1, 2);
    cmdEntrada = NoPainel(new QPushButton(u"&Entrada de Dinheiro"_s), u"cmdEntrada"_s, p);
    cmdSaida = NoPainel(new QPushButton(u"&Saída de Dinheiro"_s), u"cmdSaida"_s, p);
    g->addWidget(cmdEntrada, 0, 2, 1, 2);
    g->addWidget(cmdSaida, 0, 4, 1, 2);

    txtData = caixa(u"txtData"_s, 10);
    txtDtaEntradaSaida = caixa(u"txtDtaEntradaSaida"_s, 10);
    lblDtaEntradaSaida = Texto(u"lblDtaEntradaSaida"_s, u"Data de"_s, p);
    cboHistorico = NoPainel(new QComboBox, u"cboHistorico"_s, p);
    cboHistorico->setEditable(true);
    cboHistorico->setInsertPolicy(QComboBox::NoInsert);
    txtNoDoc = caixa(u"txtNoDoc"_s, 10);
    txtSerie = caixa(u"txtSerie"_s, 5);
    txtCfop = caixa(u"txtCfop"_s, 4);
    txtCfop->setFocusPolicy(Qt::ClickFocus);
    imgCFOP = FiguraPainel(u"imgCFOP"_s, QStyle::SP_FileDialogContentsView, p);
    imgCFOP->setFixedSize(18, 18);
    lblFornecedor = Texto(u"lblFornecedor"_s, QString(), p);
    cboFornecedor = NoPainel(new QComboBox, u"cboFornecedor"_s, p);
    // Filled by the person lookup only.
    cboFornecedor->setEditable(true);
    cboFornecedor->setEnabled(false);
    cmdBuscaCodigo = NoPainel(new QPushButton(u"..."_s), u"cmdBuscaCodigo"_s, p);
    cmdBuscaCodigo->setEnabled(false);
    cmdBuscaCodigo->setFixedWidth(24);
    txtConta = caixa(u"txtConta"_s, 10);
    imgMais = FiguraPainel(u"imgMais"_s, QStyle::SP_FileDialogNewFolder, p);
    imgMais->setFixedSize(18, 18);
    txtDescricao = caixa(u"txtDescricao"_s, 32767);
    txtDescricao->setReadOnly(true);
    txtDescricao->setFocusPolicy(Qt::NoFocus);
    txtValor = caixa(u"txtValor"_s, 20);
    cboEstabelecimento = NoPainel(new QComboBox, u"cboEstabelecimento"_s, p);
    QLabel* lblEstabelecimento = Texto(u"lblEstabelecimento"_s, u"Estabelecimento"_s, p);
    cboEstabelecimento->setVisible(false);
    lblEstabelecimento->setVisible(false);
    cmdRegistrar = NoPainel(new QPushButton(u"&Registrar"_s), u"cmdRegistrar"_s, p);
    lblMovimento = Texto(u"lblMovimento"_s, u"lblMovimento"_s, p);
    lblCLFN = Texto(u"lblCLFN"_s, u"lblCLFN"_s, p);
    lblCodConta = Texto(u"lblCodConta"_s, u"lblCodConta"_s, p);
    for (QLabel* l : {lblMovimento, lblCLFN, lblCodConta})
        l->setVisible(false);
    for (QLineEdit* c : {txtData, txtDtaEntradaSaida, txtNoDoc, txtCfop, txtValor})
        c->setAlignment(Qt::AlignRight);
    for (QWidget* c : {static_cast<QWidget*>(txtData), static_cast<QWidget*>(txtDtaEntradaSaida),
                       static_cast<QWidget*>(cboHistorico), static_cast<QWidget*>(txtConta),
                       static_cast<QWidget*>(txtDescricao), static_cast<QWidget*>(txtValor)})
        c->setStyleSheet(FundoCampo);

    const auto linha = [&](int l, int c, const QString& nome, const QString& texto, QWidget* w,
                           int span = 1) {
        g->addWidget(Texto(nome, texto, p), l, c);
        g->addWidget(w, l, c + 1, 1, span);
    };
    linha(1, 0, u"lblData"_s, u"Data Real do Lançamento"_s, txtData);
    g->addWidget(lblDtaEntradaSaida, 1, 2);
    g->addWidget(txtDtaEntradaSaida, 1, 3);
    linha(2, 0, u"lblHistorico"_s, u"Histórico"_s, cboHistorico, 5);
    linha(3, 0, u"lblNoDoc"_s, u"Nº Doc. Fiscal"_s, txtNoDoc);
    linha(3, 2, u"Label4"_s, u"Série"_s, txtSerie);
    g->addWidget(Texto(u"lblCFOP"_s, u"CFOP"_s, p), 3, 4);
    auto* cfop = new QHBoxLayout;
    cfop->addWidget(txtCfop);
    cfop->addWidget(imgCFOP);
    g->addLayout(cfop, 3, 5);
    g->addWidget(lblFornecedor, 4, 0);
    g->addWidget(cboFornecedor, 4, 1, 1, 4);
    g->addWidget(cmdBuscaCodigo, 4, 5);
    g->addWidget(Texto(u"lblConta"_s, u"Selecione a conta"_s, p), 5, 0);
    auto* conta = new QHBoxLayout;
    conta->addWidget(txtConta);
    conta->addWidget(imgMais);
    g->addLayout(conta, 5, 1);
    linha(5, 2, u"lblDescricao"_s, u"Descrição da conta"_s, txtDescricao, 3);
    linha(6, 0, u"lblValor"_s, u"Valor Total (R$)"_s, txtValor);
    g->addWidget(lblEstabelecimento, 6, 2);
    g->addWidget(cboEstabelecimento, 6, 3);
    g->addWidget(cmdRegistrar, 6, 4, 1, 2);

    connect(cmdEntrada, &QPushButton::clicked, this, [this] { escolheMovimento(true); });
    connect(cmdSaida, &QPushButton::clicked, this, [this] { escolheMovimento(false); });
    connect(cmdBuscaCodigo, &QPushButton::clicked, this, &frmDashboard::buscaPessoa);
    connect(cmdRegistrar, &QPushButton::clicked, this, &frmDashboard::registra);
    AoClicar(imgMais, [this] { escolheConta(); });
    // An account typed in its box is taken as the entry windows take it, by either form.
    DeclaraCaixaConta(
        txtConta, lblCodConta, u"frmPlanoDash"_s, [this] { escolheConta(); }, txtDescricao);
    AoClicar(imgCFOP, [this] { buscaCfop(); });

    Teclas(txtData).filtro(MascaraDataKeyPress).enterAvanca(DataValida(txtData));
    Teclas(txtDtaEntradaSaida).filtro(MascaraDataKeyPress);
    Teclas(txtNoDoc)
        .filtro([](QLineEdit* c, int t) { return FiltroMaiusculas(c, t, 0); })
        .enterAvanca();
    Teclas(txtValor).filtro(MascaraValorKeyPress).enterAvanca(ValorAcimaDeZero(txtValor));
    Teclas(cboHistorico->lineEdit())
        .filtro([](QLineEdit* c, int t) { return FiltroMaiusculas(c, t, 100); })
        .aoSoltar([this](int tecla) {
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
                buscaHistoricoPorIdentificacao();
        });
    p->setVisible(false);
    colocaPainel(3);
}

void frmDashboard::aoCarregar()
{
    mostraBarrasPrincipal(false);
    mostraImagemFundo(ImagemFundoGuardada());
    CarregaLista();
    for (int i = 0; i < NumeroBlocos; ++i)
        if (layout_.blocos[i].visivel)
            lvwConfiguracao->topLevelItem(Blocos()[i].linha - 1)->setCheckState(0, Qt::Checked);

    const QString arquivo = ArquivoLayout();
    if (!QFile::exists(arquivo)) {
        GravaArquivoDoUsuario(arquivo, QByteArray());
        if (QWidget* tutorial = CriaJanelaDisponivel(u"frmDashTutorial"_s))
            MostraJanela(tutorial, true);
        return;
    }
    LeLayout(arquivo, layout_);
    aplicaLayout();
    timPosicao->start();
}

void frmDashboard::aplicaLayout()
{
    for (int i = 0; i < NumeroBlocos; ++i) {
        colocaBloco(i);
        lvwConfiguracao->topLevelItem(Blocos()[i].linha - 1)
            ->setCheckState(0, layout_.blocos[i].marcado ? Qt::Checked : Qt::Unchecked);
    }
    // A panel saved as shown ticks its box, whose handling shows it where it was saved.
    const std::array<QCheckBox*, NumeroPaineis> caixas = {
        chkNoticias, chkTempo, chkCalendarioWidget, chkLancamentoContabil};
    for (int i = 0; i < NumeroPaineis; ++i) {
        colocaPainel(i);
        caixas[i]->setChecked(layout_.paineis[i].marcado);
    }
}

bool frmDashboard::aoDescarregar()
{
    timPosicao->stop();
    mostraBarrasPrincipal(true);
    return true;
}

void frmDashboard::mostraBarrasPrincipal(bool visiveis)
{
    if (QuadroPrincipal* q = QuadroPrincipal::atual()) {
        q->clbSideIcon->setVisible(visiveis);
        q->clbIcones->setVisible(visiveis);
    }
}

void frmDashboard::mostraImagemFundo(const QString& arquivo)
{
    // An unreadable file shows no picture.
    imgFundoCliente->setPixmap(arquivo.isEmpty() ? QPixmap() : QPixmap(arquivo));
}

void frmDashboard::CarregaLista()
{
    QSignalBlocker bloqueio(lvwConfiguracao);
    for (int linha = 1; linha <= NumeroBlocos; ++linha) {
        const Bloco& b = BlocoDaLinha(linha);
        auto* item = new QTreeWidgetItem(lvwConfiguracao, {b.textoLista});
        item->setData(0, Qt::UserRole, b.chaveLista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    for (int i = 0; i < NumeroBlocos; ++i)
        layout_.blocos[i].marcado = false;
}

void frmDashboard::aplicaMarcasDaLista()
{
    AplicaMarcas(layout_);
    for (int i = 0; i < NumeroBlocos; ++i)
        colocaBloco(i);
}

void frmDashboard::Posicoes()
{
    GravaLayout(ArquivoLayout(), layout_);
}

void frmDashboard::movimentoBloco(int indice, Qt::MouseButtons botoes, float x, float y)
{
    ArrastaBloco(layout_, indice, botoes, x, y);
    colocaBloco(indice);
}

void frmDashboard::movimentoPainel(int painel, Qt::MouseButtons botoes, float x, float y)
{
    ArrastaPainel(layout_.paineis[painel], botoes, x, y);
    colocaPainel(painel);
}

void frmDashboard::movimentoConfiguracoes(Qt::MouseButtons botoes, float x, float y)
{
    ArrastaSemLimite(configuracoesTop_, configuracoesLeft_, botoes, x, y);
    ColocaEmTwips(pctConfiguracoes, {configuracoesLeft_, configuracoesTop_, 6375, 7335});
}

void frmDashboard::movimentoLancamento(Qt::MouseButtons botoes, float x, float y)
{
    EstadoPainel& p = layout_.paineis[3];
    ArrastaSemLimite(p.top, p.left, botoes, x, y);
    colocaPainel(3);
}

void frmDashboard::acionaBloco(int indice)
{
    try {
        ExecutaAcaoBloco(Blocos()[indice], *this);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
}

void frmDashboard::abreConfiguracoes()
{
    configuracoesTop_ = 1000;
    const QWidget* moldura = parentWidget() ? parentWidget() : this;
    configuracoesLeft_ = TwipsDePixels(this, moldura->frameGeometry().width()) / 2.5f;
    ColocaEmTwips(pctConfiguracoes, {configuracoesLeft_, configuracoesTop_, 6375, 7335});
    pctConfiguracoes->setVisible(true);
    pctConfiguracoes->raise();
}

void frmDashboard::retornaConfiguracoesOriginais()
{
    timPosicao->stop();
    const QString arquivo = ArquivoLayout();
    if (QFile::exists(arquivo)) {
        QFile::remove(arquivo);
        mostraBarrasPrincipal(true);
    }
    close();
}

void frmDashboard::buscaImagem()
{
    const QString escolhido =
        PedeArquivoParaAbrir(QString(), u"Arquivo de imagem (*.jpg) (*.jpg);;(*.png) (*.png)"_s);
    // Cancelled: the dialog keeps the last path, so nothing changes.
    if (!escolhido.isEmpty())
        txtImagem->setText(escolhido);
}

void frmDashboard::voltaFundoPadrao(bool apagaCopia)
{
    imgFundoCliente->setPixmap(QPixmap());
    if (apagaCopia)
        RemoveImagemFundo();
}

void frmDashboard::painelWeb(int i, bool ligado)
{
    EstadoPainel& e = layout_.paineis[i];
    e.marcado = ligado;
    if (ligado) {
        const PaginaPainel pagina = PaginaPainel(i);
        GaranteArquivoPagina(pagina);
        e.visivel = true;
        colocaPainel(i);
        frames[i]->raise();
        navegadores[i]->clear();
        navegadores[i]->setSource(QUrl());
        navegadores[i]->setSource(QUrl::fromLocalFile(ArquivoPagina(pagina)));
        return;
    }
    e.visivel = false;
    e.top = 0;
    e.left = 100;
    colocaPainel(i);
}

void frmDashboard::painelLancamento(bool ligado)
{
    EstadoPainel& e = layout_.paineis[3];
    e.marcado = ligado;
    e.visivel = ligado;
    if (!ligado)
        e.top = e.left = 100;
    colocaPainel(3);
    if (ligado)
        ptcLancamentoCaixaDash->raise();
}

void frmDashboard::showEvent(QShowEvent* e)
{
    Formulario::showEvent(e);
    if (maximizada_)
        return;
    maximizada_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QTimer::singleShot(0, sub, [sub] { sub->showMaximized(); });
    else
        QTimer::singleShot(0, this, [this] { showMaximized(); });
}

void frmDashboard::resizeEvent(QResizeEvent* e)
{
    Formulario::resizeEvent(e);
    redimensiona();
}

void frmDashboard::redimensiona()
{
    const QWidget* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    const float largura = TwipsDePixels(this, moldura->frameGeometry().width());
    const float altura = TwipsDePixels(this, moldura->frameGeometry().height());
    const float topo = TwipsDePixels(this, moldura->y());
    const auto move = [this](QWidget* w, float top, float left) {
        w->move(PixelsDeTwips(this, left), PixelsDeTwips(this, top));
    };
    move(lblMeuVarnel, altura - 1300, largura - 4000);
    move(lblConfiguracoes, topo + 1500, largura - 2000);
    move(imgConfiguracoes, topo + 800, largura - 1800);
    move(lblFecharMeuVarnel, topo + 1150, largura - 900);
    move(imgFecharMeuVarnel, topo + 600, largura - 800);
    move(lblInfo, topo + 1500, largura - 3500);
    move(imgInfo, topo + 800, largura - 3300);
    imgFundoCliente->resize(moldura->frameGeometry().size());
    const QScreen* tela = screen();
    if (tela && tela->geometry().width() <= 800)
        imgFundoCliente->setPixmap(QPixmap());
}

void frmDashboard::mouseReleaseEvent(QMouseEvent* e)
{
    pctConfiguracoes->setVisible(false);
    Formulario::mouseReleaseEvent(e);
}

bool frmDashboard::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease && objeto == lvwConfiguracao->viewport()) {
        // After the list has applied the click to the row's tick.
        QMetaObject::invokeMethod(this, &frmDashboard::aplicaMarcasDaLista, Qt::QueuedConnection);
        return false;
    }
    if (evento->type() != QEvent::MouseMove)
        return Formulario::eventFilter(objeto, evento);
    auto* m = static_cast<QMouseEvent*>(evento);
    auto* w = static_cast<QWidget*>(objeto);
    const float x = TwipsDePixels(this, m->position().x());
    const float y = TwipsDePixels(this, m->position().y());
    for (int i = 0; i < NumeroBlocos; ++i)
        if (objeto == imagens[i]) {
            movimentoBloco(i, m->buttons(), x, y);
            return true;
        }
    // Panels move by their uncovered parts only.
    if (w->childAt(m->position().toPoint()))
        return false;
    for (int i = 0; i < 3; ++i)
        if (objeto == frames[i]) {
            movimentoPainel(i, m->buttons(), x, y);
            return true;
        }
    if (objeto == pctConfiguracoes)
        movimentoConfiguracoes(m->buttons(), x, y);
    else if (objeto == ptcLancamentoCaixaDash)
        movimentoLancamento(m->buttons(), x, y);
    return false;
}
