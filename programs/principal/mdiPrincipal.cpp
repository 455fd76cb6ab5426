#include "mdiPrincipal.h"
#include "core/interface/ControlesNomeados.h"

#include "ComandosPrincipal.h"
#include "company/EmpresaAtual.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Reconexao.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/TrabalhoDigitado.h"
#include "core/manutencao/CodigoAcessoManutencao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/InstanciaUnica.h"
#include "core/programa/ProgramasSuite.h"
#include "core/programa/mod_Inicializacao.h"
#include "frmFundos.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The side bar keeps growing while it is no wider than this, in twips.
constexpr int LarguraMaximaDesliza = 8820;
// Beyond this a step changes nothing any more: the steps stop growing there.
constexpr qint32 PassoLimite = 1'000'000;

// The menu that lists the open work windows.
const QString JanelasAbertas = u"mnuJanelas"_s;

// Menu drawing with the menu highlight of the suite where the environment names that system.
bool MenusDesenhados()
{
    return qEnvironmentVariable("OS").toLower() == u"windows_nt"_s;
}

} // namespace

QString TextoRelogio(const QDateTime& momento)
{
    return QLocale().toString(momento, u"dd 'de' MMMM 'de' yyyy - HH:mm:ss"_s);
}

bool FerramentasEspeciaisLiberadas()
{
    return ConfereCodigoFerramentasEspeciais(
        LeIni(u"SERVICOS"_s, u"FerramentasEspeciais"_s, ArquivoQuillonIni()));
}

mdiPrincipal::mdiPrincipal(QWidget* parent)
    : QuadroPrincipal(parent), lblNomePC(Rotulo(u"lblNomePC"_s, u"NomePC"_s)),
      imgSeta(Rotulo(u"imgSeta"_s, u"◀"_s)),
      Label1(Rotulo(u"Label1"_s, u"Inconsistências nos dados"_s)),
      imgInconsistencia(Rotulo(u"imgInconsistencia"_s, u"⚠"_s)),
      picBackMenu(Rotulo(u"picBackMenu"_s, QString()))
{
    const Programa programa = ProgramaAtual();
    setWindowTitle(TituloPrincipal(programa));
    areaJanelas->setBackground(QColor(236, 236, 236));
    areaJanelas->viewport()->setMouseTracking(true);
    areaJanelas->viewport()->installEventFilter(this);

    auto* centro = new QWidget;
    auto* linha = new QHBoxLayout(centro);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    linha->addWidget(areaJanelas, 1);
    linha->addWidget(clbSideIcon);
    setCentralWidget(centro);

    montaMenus(programa);
    montaFerramentas(programa);
    montaBarraLateral(programa);
    montaBarraStatus(programa);

    connect(timHorairo, &QTimer::timeout, this, &mdiPrincipal::timHorairoTimer);
    connect(timDesliza, &QTimer::timeout, this, &mdiPrincipal::timDeslizaTimer);
    connect(timDeslizaVolta, &QTimer::timeout, this, &mdiPrincipal::timDeslizaVoltaTimer);
    timHorairo->start();
    timNotificaAlerta->start();
    if (const QScreen* tela = screen())
        escolheFundo(tela->geometry().width());
    // Filling the screen's work area also where no window manager maximises it.
    if (const QScreen* tela = screen())
        setGeometry(tela->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    DefineAoPerderEmpresa(VoltaASelecaoEmpresa);
}

mdiPrincipal::~mdiPrincipal()
{
    DefineAoPerderEmpresa({});
}

QAction* mdiPrincipal::acaoComando(const QString& nome, const QString& legenda,
                                   const Comando& comando, QObject* dono)
{
    auto* acao = new QAction(legenda, dono);
    acao->setObjectName(nome);
    if (comando.acao != Acao::Nenhuma)
        connect(acao, &QAction::triggered, this,
                [this, comando] { ExecutaComando(comando, *this); });
    return acao;
}

void mdiPrincipal::montaMenus(Programa programa)
{
    const QVector<ItemMenu>& itens = ItensMenu();
    // A row is a menu when some row of the program hangs from it.
    QSet<QString> pais;
    for (const ItemMenu& item : itens)
        if (Pertence(item.em, programa) && !item.pai.isEmpty())
            pais.insert(item.pai);

    QHash<QString, QMenu*> menus;
    for (const ItemMenu& item : itens) {
        if (!Pertence(item.em, programa))
            continue;
        QMenu* pai = item.pai.isEmpty() ? nullptr : menus.value(item.pai);
        QAction* acao;
        if (pais.contains(item.nome) || item.nome == JanelasAbertas) {
            QMenu* menu = pai ? pai->addMenu(item.legenda)
                              : menuBar()->addMenu(LegendaDaBarraComTecla(item.legenda));
            menu->setObjectName(item.nome);
            menus.insert(item.nome, menu);
            acao = menu->menuAction();
            acao->setObjectName(item.nome);
        } else if (item.legenda == u"-"_s) {
            acao = pai->addSeparator();
            acao->setObjectName(item.nome);
        } else {
            acao = acaoComando(item.nome, pai ? item.legenda : LegendaDaBarraComTecla(item.legenda),
                               item.comando, pai ? static_cast<QObject*>(pai) : menuBar());
            if (pai)
                pai->addAction(acao);
            else
                menuBar()->addAction(acao);
        }
        if (!item.tecla.isEmpty())
            acao->setShortcut(QKeySequence(item.tecla));
        acao->setVisible(Pertence(item.mostrado, programa));
        acao->setEnabled(Pertence(item.habilitado, programa));
    }

    if (MenusDesenhados())
        desenhaMenus(menus.values());

    // The window list of the MDI frame.
    if (QMenu* janelas = menus.value(JanelasAbertas))
        connect(janelas, &QMenu::aboutToShow, this, [this, janelas] { listaJanelas(janelas); });

    if (QMenu* especiais = menus.value(u"mnuEspeciais"_s))
        especiais->menuAction()->setVisible(FerramentasEspeciaisLiberadas());
}

// The menus as the program draws them: the picture of picBackMenu behind their items, an icon
// of imgMenus before each (one for a command, one for a submenu), the highlight in the suite's
// dark blue with white text.
void mdiPrincipal::desenhaMenus(const QList<QMenu*>& menus)
{
    menusDesenhados_ = true;
    picBackMenu->setPixmap(QIcon(u":/principal/imagens/picBackMenu.svg"_s).pixmap(480, 24));
    imgMenus = {QIcon(u":/principal/imagens/imgMenusItem.svg"_s),
                QIcon(u":/principal/imagens/imgMenusSubmenu.svg"_s)};
    menuBar()->setStyleSheet(
        u"QMenu { background-color: white; background-image: "
        "url(:/principal/imagens/picBackMenu.svg); background-repeat: repeat-y; "
        "border: 1px solid rgb(31, 58, 110); }"
        "QMenu::item { padding: 3px 24px 3px 6px; background-color: transparent; }"
        "QMenu::item:selected { background-color: rgb(0, 0, 128); color: white; }"
        "QMenu::separator { height: 1px; background: rgb(200, 206, 218); margin: 2px 4px 2px "
        "30px; }"_s);
    for (QMenu* menu : menus)
        for (QAction* acao : menu->actions())
            if (!acao->isSeparator())
                acao->setIcon(imgMenus.value(acao->menu() ? 1 : 0));
}

void mdiPrincipal::listaJanelas(QMenu* menu)
{
    menu->clear();
    for (QMdiSubWindow* sub : areaJanelas->subWindowList()) {
        QAction* acao = menu->addAction(sub->windowTitle());
        if (menusDesenhados_)
            acao->setIcon(imgMenus.value(0));
        acao->setCheckable(true);
        acao->setChecked(sub == areaJanelas->activeSubWindow());
        connect(acao, &QAction::triggered, areaJanelas,
                [this, sub] { areaJanelas->setActiveSubWindow(sub); });
    }
}

void mdiPrincipal::montaFerramentas(Programa programa)
{
    clbIcones->setMovable(false);
    clbIcones->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(Qt::TopToolBarArea, clbIcones);
    for (const BotaoPrincipal& botao : BotoesFerramentas()) {
        if (!Pertence(botao.em, programa))
            continue;
        if (botao.separador) {
            clbIcones->addSeparator()->setObjectName(botao.nome);
            continue;
        }
        QAction* acao = acaoComando(botao.nome, botao.legenda, botao.comando, clbIcones);
        acao->setVisible(botao.mostrado);
        clbIcones->addAction(acao);
    }
    lblNomePC->setVisible(false);
    clbIcones->addWidget(lblNomePC);
    picBackMenu->setVisible(false);
    clbIcones->addWidget(picBackMenu);
}

void mdiPrincipal::acrescentaBotoes(QGridLayout* grade, Programa programa,
                                    std::optional<LocalLateral> local)
{
    int n = 0;
    for (const BotaoPrincipal& botao : BotoesLaterais()) {
        if (!Pertence(botao.em, programa) || (local && botao.local != *local))
            continue;
        QAction* acao = acaoComando(botao.nome, botao.legenda, botao.comando, clbSideIcon);
        auto* botaoImagem = new QToolButton;
        botaoImagem->setDefaultAction(acao);
        botaoImagem->setToolButtonStyle(Qt::ToolButtonTextOnly);
        botaoImagem->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        botaoImagem->setVisible(botao.mostrado);
        acao->setVisible(botao.mostrado);
        grade->addWidget(botaoImagem, n / 2, n % 2);
        ++n;
    }
}

void mdiPrincipal::montaBarraLateral(Programa programa)
{
    clbSideIcon->setFrameShape(QFrame::StyledPanel);
    auto* linha = new QHBoxLayout(clbSideIcon);
    linha->setContentsMargins(0, 0, 0, 0);
    imgSeta->setFixedWidth(LarguraLateralRecolhida / TwipsPorPixel);
    imgSeta->setMouseTracking(true);
    imgSeta->installEventFilter(this);
    linha->addWidget(imgSeta);

    conteudoLateral = new QWidget;
    conteudoLateral->setObjectName(u"conteudoLateral"_s);
    auto* conteudo = new QVBoxLayout(conteudoLateral);
    conteudo->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(conteudoLateral, 1);

    if (programa == Programa::Orlumo) {
        auto* grade = new QGridLayout;
        acrescentaBotoes(grade, programa, std::nullopt);
        conteudo->addLayout(grade);
    } else {
        fraClickFacilAba1 = new QGroupBox(u"Aba 1"_s);
        fraClickFacilAba1->setObjectName(u"fraClickFacilAba1"_s);
        acrescentaBotoes(new QGridLayout(fraClickFacilAba1), programa, LocalLateral::Aba1);
        fraClickFacilAba2 = new QGroupBox(u"Aba 2"_s);
        fraClickFacilAba2->setObjectName(u"fraClickFacilAba2"_s);
        acrescentaBotoes(new QGridLayout(fraClickFacilAba2), programa, LocalLateral::Aba2);
        fraClickFacilAba2->setVisible(false);
        conteudo->addWidget(fraClickFacilAba1);
        conteudo->addWidget(fraClickFacilAba2);

        Label2 = Rotulo(u"Label2"_s, u"Escolha de abas"_s);
        // Each selector names the tab it shows.
        optAba1 = new QRadioButton(fraClickFacilAba1->title());
        optAba1->setObjectName(u"optAba1"_s);
        optAba1->setChecked(true);
        optAba2 = new QRadioButton(fraClickFacilAba2->title());
        optAba2->setObjectName(u"optAba2"_s);
        auto* abas = new QHBoxLayout;
        abas->addWidget(optAba1);
        abas->addWidget(optAba2);
        abas->addStretch();
        for (QRadioButton* opcao : {optAba1, optAba2}) {
            opcao->setMouseTracking(true);
            opcao->installEventFilter(this);
        }
        conteudo->addWidget(Label2);
        conteudo->addLayout(abas);

        auto* abaixo = new QGridLayout;
        acrescentaBotoes(abaixo, programa, LocalLateral::AbaixoDasAbas);
        conteudo->addLayout(abaixo);

        imgHexa7 = Rotulo(u"imgHexa7"_s, QString());
        imgHexa7->setPixmap(QIcon(u":/principal/imagens/imgHexa7.svg"_s).pixmap(96, 96));
        imgHexa7->setAlignment(Qt::AlignCenter);
        imgHexa7->setVisible(false);
        conteudo->addWidget(imgHexa7);
    }
    conteudo->addStretch();
    conteudo->addWidget(Label1);
    conteudo->addWidget(imgInconsistencia);
    for (QLabel* alerta : {Label1, imgInconsistencia})
        alerta->installEventFilter(this);

    defineLarguraLateral(LarguraLateralRecolhida);
}

void mdiPrincipal::montaBarraStatus(Programa programa)
{
    setStatusBar(staMensagem);
    staMensagem->setSizeGripEnabled(false);
    // The last panel's frame stands clear of the screen's edge.
    staMensagem->setContentsMargins(0, 0, 4, 0);
    staMensagem->installEventFilter(this);
    const QPixmap alertas = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16);
    for (const PainelStatus& p : PaineisStatus(programa))
        acrescentaPainel(p.chave, p.texto, p.dica, p.imagem ? alertas : QPixmap())
            ->installEventFilter(this);
}

void mdiPrincipal::escolheFundo(int larguraTela)
{
    const QLabel* escolhido = FundoPorLargura(Fundos(), larguraTela);
    fundo_ = escolhido ? escolhido->objectName() : QString();
    imagemFundo_ = escolhido ? escolhido->pixmap() : QPixmap();
    if (imgHexa7)
        imgHexa7->setVisible(larguraTela > 1024);
    pintaFundo();
}

// The chosen picture fills the work area without being distorted: scaled to cover it, its
// bottom right corner in the area's, what is left over cut at the top or left. Without one the
// area keeps its plain colour.
void mdiPrincipal::pintaFundo()
{
    const QSize area = areaJanelas->viewport()->size();
    if (imagemFundo_.isNull() || area.isEmpty()) {
        areaJanelas->setBackground(QColor(236, 236, 236));
        return;
    }
    const QPixmap figura =
        imagemFundo_.scaled(area, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmap quadro(area);
    QPainter pintor(&quadro);
    pintor.drawPixmap(area.width() - figura.width(), area.height() - figura.height(), figura);
    pintor.end();
    areaJanelas->setBackground(QBrush(quadro));
}

void mdiPrincipal::timHorairoTimer()
{
    if (QLabel* tempo = painel(u"tempo"_s))
        tempo->setText(TextoRelogio(QDateTime::currentDateTime()));
}

void mdiPrincipal::timDeslizaTimer()
{
    PassoDesliza = qMin(PassoDesliza + 20, PassoLimite);
    if (larguraLateral() <= LarguraMaximaDesliza)
        defineLarguraLateral(larguraLateral() + PassoDesliza);
}

void mdiPrincipal::timDeslizaVoltaTimer()
{
    PassoDeslizaVolta = qMax(PassoDeslizaVolta - 80, -PassoLimite);
    const int largura = larguraLateral();
    if (largura > LarguraLateralRecolhida && largura > std::abs(PassoDeslizaVolta))
        defineLarguraLateral(largura + PassoDeslizaVolta);
}

void mdiPrincipal::deslizaParaFora()
{
    timDesliza->start();
    timDeslizaVolta->stop();
}

void mdiPrincipal::deslizaDeVolta()
{
    timDeslizaVolta->start();
    timDesliza->stop();
    PassoDesliza = 0;
    PassoDeslizaVolta = 0;
}

void mdiPrincipal::escolheAba(QRadioButton* opcao)
{
    opcao->setChecked(true);
    fraClickFacilAba1->setVisible(optAba1->isChecked());
    fraClickFacilAba2->setVisible(optAba2->isChecked());
}

void mdiPrincipal::mostraAlertas()
{
    AbreJanelaRegistrada(u"frmNotificacoesAlertas"_s, true);
}

bool mdiPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::Resize && objeto == areaJanelas->viewport())
        pintaFundo();
    const bool passagem = tipo == QEvent::MouseMove || tipo == QEvent::Enter;
    if (passagem && objeto == imgSeta)
        deslizaParaFora();
    else if (passagem && objeto == areaJanelas->viewport())
        deslizaDeVolta();
    else if (passagem && optAba1 && (objeto == optAba1 || objeto == optAba2))
        escolheAba(static_cast<QRadioButton*>(objeto));
    else if (tipo == QEvent::MouseButtonRelease &&
             (objeto == Label1 || objeto == imgInconsistencia || objeto == staMensagem ||
              objeto->parent() == staMensagem))
        mostraAlertas();
    return QuadroPrincipal::eventFilter(objeto, evento);
}

void mdiPrincipal::liberaEmpresa()
{
    try {
        LiberaEmpresaDestePC(ConexaoBanco, CodEmpresaAtual);
    } catch (const ErroConexaoPerdida& e) {
        Mensagem(u"A empresa não pôde ser liberada para os outros computadores.\r\r"_s +
                     e.descricao() +
                     u"\r\rEla ficará livre para eles assim que o servidor voltar."_s,
                 BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
    }
}

void mdiPrincipal::terminaPrograma()
{
    encerramentoFeito_ = true;
    close();
    // Leaves the program's event loop; with none running there is nothing to leave (and
    // exit() would make the next loop return at once).
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void mdiPrincipal::encerra()
{
    timHorairo->stop();
    lblNomePC->setText(NomeComputador());
    liberaEmpresa();
    {
        // The work windows' typed work was asked for before.
        const FechamentoSemPergunta semPergunta;
        areaJanelas->closeAllSubWindows();
        DescarregaFormularios();
    }
    VoltaAoLancador();
}

void mdiPrincipal::closeEvent(QCloseEvent* evento)
{
    // Work windows holding typed work ask first, and the user may keep the program; once the
    // closing runs it never cancels, and runs once.
    if (!encerramentoFeito_ && !PodeEncerrarPrograma()) {
        evento->ignore();
        return;
    }
    if (!encerramentoFeito_) {
        encerramentoFeito_ = true;
        encerra();
    }
    evento->accept();
}
