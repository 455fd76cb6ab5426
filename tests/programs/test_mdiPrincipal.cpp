/*
 * Checks the main window of the three programs against tables of expected values: menus, tool bar,
 * status bar, sliding side bar, menu drawing, background picture and the special tools item. The
 * fixture builds a window per request and keeps it until the test ends, so settings, environment
 * variables and global names must be in place before the window or the refresh that reads them.
 * Timer handlers and hover events are called directly, which makes the results independent of real
 * time and of a real mouse. Tests that change process-wide state put it back or clear it at their
 * end.
 */
#include "ApoioPrincipal.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Keeps the windows a test asks for and deletes them after it. Several may be alive at once, even
// of the same program, so a test must work on the reference it was given.
class MainWindow : public FormularioTeste {
protected:
    void TearDown() override
    {
        // A QPointer turns null when its window is destroyed earlier, and deleting null does
        // nothing, so a window that is already gone does no harm here.
        for (const QPointer<mdiPrincipal>& p : principais)
            delete p.data();
    }

    // Builds a new window at every call, never handing back an earlier one; the reference holds
    // until TearDown unless the window is destroyed before.
    mdiPrincipal& principal(Programa programa)
    {
        principais.append(NovaPrincipal(programa));
        return *principais.back();
    }

    QList<QPointer<mdiPrincipal>> principais;
};

std::string Nome(Programa p)
{
    return NomePrograma(p).toStdString();
}

// The menu (or the menu bar) that holds the item.
QString PaiDoItem(mdiPrincipal& janela, QAction* acao)
{
    // An empty name means the menu bar itself, and "?" means that no menu holds the item, so a
    // lost item can't pass for a top-level one.
    if (janela.menuBar()->actions().contains(acao))
        return {};
    for (const QMenu* menu : janela.findChildren<QMenu*>())
        if (menu->actions().contains(acao))
            return menu->objectName();
    return QStringLiteral("?");
}

// Looks up each item by object name and compares caption, visibility, enabled state, submenu and
// parent. The same name may differ by program: mnuLucPre is a visible top menu in Brevant, a
// hidden one in Orlumo, and missing in Tervano.
TEST_F(MainWindow, MenuTreeOfEachProgram)
{
    struct Caso {
        Programa programa;
        const char* nome;
        const char* legenda; // nullptr: the program has no such item
        const char* pai;
        bool mostrado;
        bool habilitado;
        bool submenu;
    };
    const Programa B = Programa::Brevant, T = Programa::Tervano, O = Programa::Orlumo;
    // Read a row as program, object name, caption, parent menu, shown, enabled, has a submenu. {B,
    // "mnuConexoes", "SeFaz", "mnuConexoesMagneticos", false, true, true} is a hidden but enabled
    // submenu inside mnuConexoesMagneticos. An empty parent stands for the menu bar.
    const Caso casos[] = {
        {B, "mnuArquivo", "Arquivo", "", false, true, true},
        {B, "mnuCadastros_SelecionarEmpresa", "Selecionar Empresa", "mnuArquivo", true, true,
         false},
        {B, "mnuCadastros_Operadores", "Operadores", "mnuCadastros", false, false, false},
        {B, "mnuAltExcLanc", "Alteração/Exclusão de lançamentos", "mnuLancamentos", true, true,
         false},
        {B, "mnuLucPre", "Brevant", "", true, true, true},
        {B, "mnuRendimentoSocio", "Rendimentos dos Sócios e/ou Titulares", "mnuLucPre", true, true,
         false},
        {B, "mnuConexoes", "SeFaz", "mnuConexoesMagneticos", false, true, true},
        {B, "mnuGerarArquivoSaida", "Livro de Saídas (EPP) - Gerar Arquivo", "mnuConexoes", true,
         true, false},
        {B, "mnuRegEntSimplificado", "Livro de Entradas Simplificado", "mnuLivrosFiscais", false,
         true, false},
        {B, "mnuISS", "I&SS", "", false, true, false},
        {B, "mnuSistema_Suporte", "Suporte", "mnuRede", true, false, false},
        {B, "mnuRelatorios_Resultados", "Demonstrativo do Resultado do Exercício", "mnuResultados",
         true, true, false},
        {B, "mnuArruma", nullptr, "", false, false, false},
        {T, "mnuArquivo", "Arquivo", "", true, true, true},
        {T, "mnuAbrirBrevant", "Abrir Brevant", "mnuArquivo", false, true, false},
        {T, "mnuArquivo_Separador1", "", "mnuArquivo", true, true, false},
        {T, "mnuAltExcLanc", "Alteração ou Exclusão de Lançamentos", "mnuLancamentos", true, true,
         false},
        {T, "mnuRelatorios_Resultados", "DRE", "mnuRelatorios", true, true, true},
        {T, "mnuRelatorios_ResultadosExercicio", "Demonstrativo do Resultado do Exercício",
         "mnuRelatorios_Resultados", true, true, false},
        {T, "mnuSeFaz", "SeFaz", "mnuConexoes", true, true, true},
        {T, "mnuRegEntSimplificado", "Livro de Entradas Simplificado", "mnuLivrosFiscais", true,
         true, true},
        {T, "mnuRegEntSimplificadoMes", "Por Anual", "mnuRegEntSimplificado", true, true, false},
        {T, "mnuEspeciais", "Ferramentas Especiais", "", false, true, true},
        {T, "mnuRelatorios_Demo_Raziviv", "Cálculo do Raziviv", "", true, true, false},
        {T, "mnuLivroRegICMs", "Livros Simplificados", "", false, false, false},
        {T, "mnuArquivosEstaduais", "Arq. Estaduais", "", false, false, false},
        {T, "mnuLucPre", nullptr, "", false, false, false},
        {O, "mnuLucPre", "Brevant", "", false, true, true},
        {O, "mnuRendimentoSocio", "Rendimentos dos Sócios e/ou Titulares", "mnuLancamentos", true,
         true, false},
        {O, "mnuCadastros_Separador6", "", "mnuCadastros", true, true, false},
        {O, "mnuRelatorios_ResultadosMes", "Demonstrativo do Resultado Até o Mês", "mnuResultados",
         true, true, false},
        {O, "mnuAjuda_Criando", "Criando Uma Nova Empresa", "mnuAjuda", true, false, false},
        {O, "mnuNfeServico", nullptr, "", false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(Nome(c.programa) + " " + c.nome);
        mdiPrincipal& janela = principal(c.programa);
        const QString nome = QString::fromUtf8(c.nome);
        const QList<QAction*> achadas = janela.findChildren<QAction*>(nome);
        // For an item the program must not have, the other columns mean nothing, so the row ends
        // here.
        if (!c.legenda) {
            EXPECT_TRUE(achadas.isEmpty());
            continue;
        }
        // Exactly one: a second action of the same name would make a lookup by name ambiguous. The
        // assertion also guards front() below against an empty list.
        ASSERT_EQ(achadas.size(), 1);
        QAction* acao = achadas.front();
        // The menu bar's access keys are marked in its captions (TecladoNosMenus).
        EXPECT_EQ(QString(acao->text()).remove(u'&'), QString::fromUtf8(c.legenda).remove(u'&'));
        // Visibility has to be read before the item is shown for the next check. Qt reports a
        // hidden action as disabled, so its own enabled state can't be seen while it is hidden.
        EXPECT_EQ(acao->isVisible(), c.mostrado);
        // A hidden item keeps its enabled state for when company selection shows it.
        acao->setVisible(true);
        EXPECT_EQ(acao->isEnabled(), c.habilitado);
        EXPECT_EQ(acao->menu() != nullptr, c.submenu);
        EXPECT_EQ(PaiDoItem(janela, acao), QString::fromUtf8(c.pai));
    }
}

// The lists are compared whole, so order counts as well as content: a button or panel that moved,
// was added or was lost fails the test.
TEST_F(MainWindow, MenuBarToolBarAndStatusBarOfEachProgram)
{
    struct Caso {
        Programa programa;
        QString titulo;
        QStringList menus;
        QStringList ferramentas;
        QStringList paineis;
    };
    // The tool bars share this beginning and the middle part below; the programs differ in what
    // stands between the two and after them.
    const QStringList inicio = {"itcSelecionar", "itcPlano", "itcLancamentoCompetencia",
                                "itcLancamentos", "itcLancarNotas"};
    const QStringList meio = {"itcNFeLoteEntrada", "itcNFeLoteSaida", "itcButton3",
                              "itcXMLServEnt",     "itcXMLServSai",   "itcSeparador"};
    const QStringList paineis = {"empresa", "tempo", "caps", "ins", "num", "notifica"};
    const Caso casos[] = {
        {Programa::Brevant,
         "Varnel - Sistema Integrado       BREVANT",
         {"Cadastros", "Lançamentos", "Contabilidade", "Brevant", "Conexões", "Livros Fiscais",
          "Importação de NF-e", "Backup"},
         inicio + QStringList{"itcProdutos", "itcLFf", "itcUnidades"} + meio +
             QStringList{"itcRazivivNacional", "itcContabilidade"},
         QStringList{"usuario"} + paineis},
        {Programa::Tervano,
         "Sistema Contábil Fiscal Integrado       RAZIVIV NACIONAL",
         {"Arquivo", "Cadastros", "Lançamentos", "Contabilidade", "Cálculo do Raziviv", "Conexões",
          "Livros Fiscais", "Importação de NF-e", "Backup"},
         inicio + QStringList{"itcLFf"} + meio + QStringList{"itcBrevant", "itcContabilidade"},
         paineis},
        {Programa::Orlumo,
         "Varnel - Sistema Integrado      GERAL",
         {"Cadastros", "Lançamentos", "Contabilidade", "Conexões", "Livros Fiscais",
          "Importação de NF-e", "Backup"},
         inicio + QStringList{"itcLFf", "itcUnidades", "itcProdutos"} + meio +
             QStringList{"itcRazivivNacional", "itcBrevant"},
         QStringList{"usuario"} + paineis},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(Nome(c.programa));
        mdiPrincipal& janela = principal(c.programa);
        EXPECT_EQ(janela.windowTitle(), c.titulo);
        EXPECT_TRUE(janela.windowState().testFlag(Qt::WindowMaximized));

        QStringList menus;
        // Hidden top menus are left out: Brevant's "Arquivo" is on the bar but not in the expected
        // list.
        for (const QAction* a : janela.menuBar()->actions())
            if (a->isVisible())
                menus << QString(a->text()).remove(u'&');
        QStringList esperados = c.menus;
        for (QString& m : esperados)
            m.remove(u'&');
        EXPECT_EQ(menus, esperados);

        QStringList ferramentas;
        // The prefix keeps the named commands and passes over other actions on the bar.
        // "itcSeparador" has the prefix too, so its place is checked with the rest.
        for (const QAction* a : janela.clbIcones->actions())
            if (a->objectName().startsWith(QStringLiteral("itc")))
                ferramentas << a->objectName();
        EXPECT_EQ(ferramentas, c.ferramentas);

        QStringList chaves;
        // Panels are numbered from 1 and the first missing number ends the loop, so the count is
        // checked as well: seven for Brevant and Orlumo, six for Tervano, which has no "usuario".
        for (int i = 1; janela.painel(i); ++i)
            chaves << janela.painel(i)->objectName();
        EXPECT_EQ(chaves, c.paineis);
    }
}

TEST_F(MainWindow, StatusBarPanelsAtLoadAndAfterRefresh)
{
    mdiPrincipal& brevant = principal(Programa::Brevant);
    EXPECT_EQ(brevant.painel(1)->text(), QStringLiteral("Usuário: Nenhum"));
    EXPECT_EQ(brevant.painel(1)->toolTip(), QStringLiteral("Usuário atualmente conectado"));
    // "usuario" comes first in Brevant, which puts "notifica", the last of the six common panels,
    // at number 7.
    EXPECT_EQ(brevant.painel(7)->text(), QStringLiteral("Alertas e notificações"));

    // The alerts' cell: its picture, then its whole text, on a screen's width.
    QLabel* notifica = brevant.painel(QStringLiteral("notifica"));
    const auto* figura = notifica->findChild<QLabel*>(QStringLiteral("notificaImagem"));
    ASSERT_NE(figura, nullptr);
    EXPECT_FALSE(figura->pixmap().isNull());
    // The window starts maximized; it goes back to normal first so that the size set next is the
    // one the layout is measured with.
    brevant.showNormal();
    brevant.resize(1366, 700);
    ProcessaEventos();
    EXPECT_TRUE(figura->isVisible());
    // The text starts after the indent, so a picture that ends within it can't cover the first
    // letters.
    EXPECT_LE(figura->geometry().right(), notifica->contentsRect().left() + notifica->indent());
    EXPECT_GE(notifica->width(), notifica->sizeHint().width());
    EXPECT_LE(notifica->geometry().right(), brevant.staMensagem->contentsRect().right());

    // The names are global and the bar doesn't follow them by itself here: each change is followed
    // by a refresh call before the panels are read.
    NomeUsuarioAtual.clear();
    NomeEmpresaAtual.clear();
    AtualizaBarraStatus();
    EXPECT_EQ(brevant.painel(1)->text(), QStringLiteral("Usuário: Nenhum"));
    EXPECT_EQ(brevant.painel(2)->text(), QStringLiteral("Empresa: Nenhuma"));

    NomeUsuarioAtual = QStringLiteral("JOAO");
    NomeEmpresaAtual = QStringLiteral("EMPRESA MODELO LTDA");
    AtualizaBarraStatus();
    EXPECT_EQ(brevant.painel(1)->text(), QStringLiteral("Usuário: JOAO"));
    EXPECT_EQ(brevant.painel(2)->text(), QStringLiteral("Empresa: EMPRESA MODELO LTDA"));

    // Tervano's first panel is the company.
    mdiPrincipal& tervano = principal(Programa::Tervano);
    AtualizaBarraStatusEmpresa();
    EXPECT_EQ(tervano.painel(1)->text(), QStringLiteral("Empresa: EMPRESA MODELO LTDA"));
    // Cleared so that the next tests don't start with this operator and company.
    NomeUsuarioAtual.clear();
    NomeEmpresaAtual.clear();
}

// The alerts' panel names what it opens and stays whole at the bar's right end on a 1366-wide
// screen, however long the operator's and the company's names are: the names' panels give way.
TEST_F(MainWindow, AlertsPanelStaysWholeBesideLongNames)
{
    NomeUsuarioAtual = QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA");
    NomeEmpresaAtual = QStringLiteral("COMÉRCIO DE PRODUTOS ALIMENTÍCIOS E REPRESENTAÇÕES "
                                      "COMERCIAIS DO VALE DO ITAJAÍ LTDA");
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        mdiPrincipal& janela = principal(programa);
        janela.showNormal();
        janela.resize(1366, 700);
        AtualizaBarraStatus();
        AtualizaBarraStatusEmpresa();
        // Runs the clock's handler at once, so the panel holds its full text when the widths are
        // measured.
        janela.timHorairoTimer();
        ProcessaEventos();
        QLabel* notifica = janela.painel(QStringLiteral("notifica"));
        EXPECT_EQ(notifica->text(), QStringLiteral("Alertas e notificações"));
        EXPECT_TRUE(notifica->isVisible());
        EXPECT_GE(notifica->width(), notifica->sizeHint().width());
        EXPECT_LE(notifica->geometry().right(), janela.staMensagem->contentsRect().right());
        // The bar's last pixel column is width() - 1, so the panel must end before it and not
        // touch the edge.
        EXPECT_LT(notifica->geometry().right(), janela.staMensagem->width() - 1);
        // The clock keeps its whole text too.
        QLabel* tempo = janela.painel(QStringLiteral("tempo"));
        EXPECT_GE(tempo->width(), tempo->sizeHint().width());
        // The company's panel gives up width, not text: the whole name is still in the label.
        EXPECT_EQ(janela.painel(QStringLiteral("empresa"))->text(),
                  QStringLiteral("Empresa: ") + NomeEmpresaAtual);
    }
    NomeUsuarioAtual.clear();
    NomeEmpresaAtual.clear();
}

TEST_F(MainWindow, ClockShowsDateAndTimeInWords)
{
    // A default-constructed QLocale takes the default of this moment, which is kept here to be
    // restored at the end.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The day keeps its leading zero and the month is in lower-case words, as the Brazilian locale
    // gives it.
    EXPECT_EQ(TextoRelogio(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 33))),
              QStringLiteral("05 de março de 2024 - 14:07:33"));
    mdiPrincipal& janela = principal(Programa::Brevant);
    EXPECT_TRUE(janela.timHorairo->isActive());
    EXPECT_EQ(janela.timHorairo->interval(), 500);
    janela.timHorairoTimer();
    // Looks for the year alone, since the time of day changes between the handler's call and the
    // check.
    EXPECT_TRUE(janela.painel(QStringLiteral("tempo"))
                    ->text()
                    .contains(QString::number(QDate::currentDate().year())));
    QLocale::setDefault(anterior);
}

// Where the side-bar button of that command stands: "Aba1", "Aba2", "Barra" or "" (none).
QString LugarDoBotao(mdiPrincipal& janela, const QString& nome)
{
    // Matches by the button's default action, not by the button's own name. The tab frames are
    // tested for null first because Orlumo has none, and there a button found is on "Barra".
    for (const QToolButton* b : janela.clbSideIcon->findChildren<QToolButton*>()) {
        if (!b->defaultAction() || b->defaultAction()->objectName() != nome)
            continue;
        if (janela.fraClickFacilAba1 && janela.fraClickFacilAba1->isAncestorOf(b))
            return QStringLiteral("Aba1");
        if (janela.fraClickFacilAba2 && janela.fraClickFacilAba2->isAncestorOf(b))
            return QStringLiteral("Aba2");
        return QStringLiteral("Barra");
    }
    return {};
}

TEST_F(MainWindow, SideBarButtonsStandOnTheProgramsTabs)
{
    struct Caso {
        Programa programa;
        const char* botao;
        const char* lugar;
    };
    // The same command may stand elsewhere by program: "itcNfe" is on the second tab in Brevant,
    // on the first in Tervano and nowhere in Orlumo.
    const Caso casos[] = {
        {Programa::Brevant, "itcSPEDFiscal", "Aba1"},   {Programa::Brevant, "itcButton1", "Aba1"},
        {Programa::Brevant, "itcNfe", "Aba2"},          {Programa::Brevant, "itcManuais", "Barra"},
        {Programa::Brevant, "itcUnidades", ""},         {Programa::Tervano, "itcNfe", "Aba1"},
        {Programa::Tervano, "itcButton1", "Aba2"},      {Programa::Tervano, "itcUnidades", "Aba1"},
        {Programa::Tervano, "itcSPEDFiscal", ""},       {Programa::Orlumo, "itcNFeSaida", "Barra"},
        {Programa::Orlumo, "itcSPEDContabil", "Barra"}, {Programa::Orlumo, "itcNfe", ""},
        {Programa::Orlumo, "itcBackUpOnline", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(Nome(c.programa) + " " + c.botao);
        mdiPrincipal& janela = principal(c.programa);
        EXPECT_EQ(LugarDoBotao(janela, QString::fromUtf8(c.botao)), QString::fromUtf8(c.lugar));
        EXPECT_EQ(janela.fraClickFacilAba1 == nullptr, c.programa == Programa::Orlumo);
    }
    mdiPrincipal& brevant = principal(Programa::Brevant);
    // The command exists in Brevant but is hidden; were it missing, findChild would give null.
    EXPECT_FALSE(brevant.findChild<QAction*>(QStringLiteral("itcNFeEntrada"))->isVisible());
}

// Sends the event a pointer would cause on entering the widget. sendEvent delivers it before
// returning, so the effects can be checked on the next line.
void Passa(QWidget* w)
{
    QEvent entrada(QEvent::Enter);
    QCoreApplication::sendEvent(w, &entrada);
}

TEST_F(MainWindow, TabsChangeByHovering)
{
    mdiPrincipal& janela = principal(Programa::Tervano);
    EXPECT_TRUE(janela.optAba1->isChecked());
    // isHidden tells the frame's own state, so the check doesn't depend on the main window being
    // on screen, as isVisible would.
    EXPECT_FALSE(janela.fraClickFacilAba1->isHidden());
    EXPECT_TRUE(janela.fraClickFacilAba2->isHidden());
    Passa(janela.optAba2);
    EXPECT_TRUE(janela.optAba2->isChecked());
    EXPECT_TRUE(janela.fraClickFacilAba1->isHidden());
    EXPECT_FALSE(janela.fraClickFacilAba2->isHidden());
    Passa(janela.optAba1);
    EXPECT_FALSE(janela.fraClickFacilAba1->isHidden());
    EXPECT_TRUE(janela.fraClickFacilAba2->isHidden());
}

// Calls the timer handlers by hand and processes no events, so the started timers add no ticks of
// their own and each width can be worked out exactly.
TEST_F(MainWindow, SideBarSlidesOutAndBack)
{
    mdiPrincipal& janela = principal(Programa::Brevant);
    EXPECT_EQ(janela.larguraLateral(), 255);
    EXPECT_FALSE(janela.timDesliza->isActive());
    EXPECT_FALSE(janela.timDeslizaVolta->isActive());

    Passa(janela.imgSeta);
    EXPECT_TRUE(janela.timDesliza->isActive());
    // The step grows by 20 at each tick: 20 + 40 + ... + 560 is 8120 after 28 ticks, and 255 +
    // 8120 = 8375. The 29th adds 580 and gives 8955, where the bar stops.
    for (int i = 0; i < 28; ++i)
        janela.timDeslizaTimer();
    EXPECT_EQ(janela.larguraLateral(), 8375);
    janela.timDeslizaTimer();
    EXPECT_EQ(janela.larguraLateral(), 8955);
    janela.timDeslizaTimer();
    EXPECT_EQ(janela.larguraLateral(), 8955);

    // The background is the viewport of the work area, the widget that receives the pointer there.
    // Entering it stops the way out, sets its step back to 0 and starts the way back.
    Passa(janela.areaJanelas->viewport());
    EXPECT_TRUE(janela.timDeslizaVolta->isActive());
    EXPECT_FALSE(janela.timDesliza->isActive());
    EXPECT_EQ(janela.PassoDesliza, 0);
    // The way back grows by 80 a tick: 80 × (1 + ... + 14) = 8400, and 8955 - 8400 = 555. The next
    // step, 1200, is more than what is left, so the width stays.
    for (int i = 0; i < 14; ++i)
        janela.timDeslizaVoltaTimer();
    EXPECT_EQ(janela.larguraLateral(), 555);
    janela.timDeslizaVoltaTimer();
    EXPECT_EQ(janela.larguraLateral(), 555);
    // Widths are kept in units of 15 to a pixel: 555 makes 37 pixels.
    EXPECT_EQ(janela.clbSideIcon->width(), 555 / 15);

    // Hovering the arrow again keeps the grown step; only the background resets it.
    Passa(janela.imgSeta);
    janela.timDeslizaTimer();
    Passa(janela.imgSeta);
    janela.timDeslizaTimer();
    // Two ticks of 20 with a hover between them give 40; had the hover reset the step, it would be
    // 20 again, as it is after the background below.
    EXPECT_EQ(janela.PassoDesliza, 40);
    Passa(janela.areaJanelas->viewport());
    Passa(janela.imgSeta);
    janela.timDeslizaTimer();
    EXPECT_EQ(janela.PassoDesliza, 20);

    // The steps stop growing where they can no longer change the width.
    for (int i = 0; i < 20000; ++i)
        janela.timDeslizaVoltaTimer();
    // Growing by 80 at each of the 20000 ticks would add up to 1,600,000, past the bound. Staying
    // within it shows that the step stops, so it can't run on to an integer overflow while the
    // timer is left going.
    EXPECT_LT(janela.PassoDeslizaVolta, 0);
    EXPECT_GE(janela.PassoDeslizaVolta, -1'000'000);
}

// The collapsed bar shows its handle only, no clipped letters; slid out, every control on it shows
// its whole text, the tab selectors named for their tabs; slid back, the handle only again.
TEST_F(MainWindow, SideBarShowsNothingClipped)
{
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        mdiPrincipal& janela = principal(programa);
        janela.showNormal();
        janela.resize(1366, 700);
        ProcessaEventos();
        QWidget* conteudo = janela.conteudoLateral;
        ASSERT_NE(conteudo, nullptr);
        // Checked after the events are processed, with the window on screen: a false isVisible
        // then comes from the collapsed bar and not from a window not yet shown.
        EXPECT_FALSE(conteudo->isVisible()) << Nome(programa);
        // 29 ticks are the whole way out, from 255 to 8955, as worked out in
        // SideBarSlidesOutAndBack.
        for (int i = 0; i < 29; ++i)
            janela.timDeslizaTimer();
        ProcessaEventos();
        EXPECT_TRUE(conteudo->isVisible()) << Nome(programa);
        for (QWidget* w : conteudo->findChildren<QWidget*>()) {
            // Buttons and labels are the widgets with text to clip; frames and controls on the tab
            // not in front are passed over.
            if (!w->isVisible() ||
                (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)))
                continue;
            EXPECT_GE(w->width(), w->sizeHint().width())
                << Nome(programa) << " " << w->objectName().toStdString();
            // The control's rectangle in the side bar's coordinates. Being wide enough for its
            // text isn't sufficient: it must also lie inside the bar, which would cut it off at
            // the edge.
            const QRect r(w->mapTo(janela.clbSideIcon, QPoint()), w->size());
            EXPECT_TRUE(janela.clbSideIcon->rect().contains(r))
                << Nome(programa) << " " << w->objectName().toStdString();
        }
        // Orlumo has no tabs, so its selectors are null.
        if (janela.optAba1) {
            EXPECT_EQ(janela.optAba1->text(), QStringLiteral("Aba 1"));
            EXPECT_EQ(janela.optAba2->text(), QStringLiteral("Aba 2"));
        }
        // Collapses the bar in one call, without the ticks of the way back.
        janela.recolheBarraLateral();
        ProcessaEventos();
        EXPECT_FALSE(conteudo->isVisible()) << Nome(programa);
    }
}

// The menus are the program's own drawing (their background picture, an icon before every item,
// the dark-blue highlight) only where OS, in lower case, is "windows_nt": also in another letter
// case, not with a blank more, another value or no variable at all.
TEST_F(MainWindow, MenusAreDrawnOnlyWhereTheEnvironmentAsks)
{
    const QByteArray anterior = qgetenv("OS");
    // qgetenv gives an empty value both for an empty variable and for a missing one; this flag
    // tells them apart when OS is restored.
    const bool definido = qEnvironmentVariableIsSet("OS");
    for (const char* valor : {"", "Windows_NT", "WINDOWS_NT", "windows_nt ", "linux"}) {
        SCOPED_TRACE(valor);
        // The empty entry stands for a missing variable, so it removes OS instead of setting it to
        // nothing.
        if (*valor)
            qputenv("OS", valor);
        else
            qunsetenv("OS");
        // Lower case makes "Windows_NT" and "WINDOWS_NT" match, while "windows_nt " keeps its
        // blank and doesn't.
        const bool desenhados = QByteArray(valor).toLower() == "windows_nt";
        for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
            // A new window for each value, built after OS is set; windows of earlier values stay
            // alive beside it until the test ends.
            mdiPrincipal& janela = principal(programa);
            EXPECT_EQ(janela.menusDesenhados(), desenhados) << Nome(programa);
            EXPECT_EQ(janela.menuBar()->styleSheet().contains(QStringLiteral("picBackMenu")),
                      desenhados);
            EXPECT_EQ(janela.picBackMenu->pixmap().isNull(), !desenhados);
            int itens = 0, comIcone = 0;
            for (QMenu* menu : janela.menuBar()->findChildren<QMenu*>()) {
                // The menu bar's own overflow list is not one of the program's menus.
                if (!menu->objectName().startsWith(QStringLiteral("mnu")))
                    continue;
                for (QAction* acao : menu->actions())
                    if (!acao->isSeparator()) {
                        ++itens;
                        comIcone += !acao->icon().isNull();
                    }
            }
            // Without any items the icon check below would compare 0 with 0 and prove nothing.
            EXPECT_GT(itens, 0);
            // All or none: drawn menus need an icon on every item that isn't a separator, plain
            // menus may have none at all.
            EXPECT_EQ(comIcone, desenhados ? itens : 0) << Nome(programa);
        }
    }
    if (definido)
        qputenv("OS", anterior);
    else
        qunsetenv("OS");
}

// The background of the work area by the screen's width: each width class that holds replaces
// the one before, none below 640 pixels; Brevant's and Tervano's imgHexa7 only wider than 1024.
TEST_F(MainWindow, BackgroundPictureByTheScreenWidth)
{
    // The pairs stand on both sides of the limits: 639 gives no picture and 640 the first, 1023
    // still gives img800 and 1024 img1024. A width between classes keeps the lower one, so 1366
    // takes img1280.
    const struct {
        int largura;
        const char* fundo;
    } casos[] = {{600, ""},         {639, ""},         {640, "img600"},   {799, "img600"},
                 {800, "img800"},   {1023, "img800"},  {1024, "img1024"}, {1025, "img1024"},
                 {1280, "img1280"}, {1366, "img1280"}, {1920, "img1920"}, {2560, "img1920"}};
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        mdiPrincipal& janela = principal(programa);
        EXPECT_EQ(janela.imgHexa7 == nullptr, programa == Programa::Orlumo) << Nome(programa);
        // One window goes through all the widths in rising order, so each choice must also replace
        // the picture left by the one before.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.largura);
            // The width is passed in, so the result doesn't depend on the screen the tests run on.
            janela.escolheFundo(c.largura);
            const QString esperado = QString::fromLatin1(c.fundo);
            EXPECT_EQ(janela.fundo(), esperado);
            EXPECT_EQ(janela.areaJanelas->background().textureImage().isNull(), esperado.isEmpty());
            if (janela.imgHexa7) {
                // The limit is strict: 1024 and 1025 have the same background, but imgHexa7 shows
                // from 1025 on.
                EXPECT_EQ(!janela.imgHexa7->isHidden(), c.largura > 1024) << Nome(programa);
            }
        }
    }
}

// Each case writes both settings and then builds a Tervano window, whose menu must show or hide
// mnuEspeciais accordingly.
TEST_F(MainWindow, SpecialToolsNeedTheAccessCode)
{
    struct Caso {
        const char* valor;
        const char* codigo;
        bool mostrado;
    };
    // Equal values aren't enough by themselves: the two empty ones and the two of three letters
    // leave the item hidden, as does a difference in the last letter alone.
    const Caso casos[] = {
        {"", "", false},
        {"ABCDE12345", "ABCDE12345", true},
        {"ABCDE12345", "ABCDE1234X", false},
        {"ABC", "ABC", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Both files are written before the window is built, and each case overwrites the values
        // of the one before, so none depends on what was left there.
        GravaIni(QStringLiteral("SERVICOS"), QStringLiteral("FerramentasEspeciais"),
                 QString::fromUtf8(c.valor), ArquivoQuillonIni());
        // The installation sets the code; only its hash stays, in quillon.ini.
        GravaIni(QStringLiteral("INSTALACAO"), QStringLiteral("CodigoFerramentasEspeciais"),
                 QString::fromUtf8(c.codigo), CaminhoDados(QStringLiteral("instalacao.ini")));
        EXPECT_EQ(
            principal(Programa::Tervano).itemMenu(QStringLiteral("mnuEspeciais"))->isVisible(),
            c.mostrado);
    }
}

} // namespace
