/*
 * Triggers the main window's menu, tool-bar and side-bar commands in the different programs and
 * checks what follows: windows opened, messages shown, company locks released and other programs
 * started. Substitute windows are registered under the real names, so the tests exercise the
 * command's routing and not the real forms, except where the wizard and the revenue windows
 * themselves are tested. Aciona runs a command by its action's name, and subJanelas then tells
 * which sub-windows are open. Modal windows need an AtendeModais alive before the command, since
 * the command does not return until they close. ProcessaEventos lets deferred deletions happen
 * before the checks that depend on them.
 */
#include "ApoioPrincipal.h"
#include "company/assistente/AssistenteNovaEmpresa.h"
#include "company/assistente/PaginaAssistente.h"
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/janelas/frmGray.h"
#include "core/programa/EstadoPrograma.h"
#include "programs/principal/ComandosPrincipal.h"
#include "programs/principal/MenusPrograma.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Expected both for a window that is not registered and for a program that is not installed.
const QString Indisponivel = QStringLiteral("Esta função não está disponível nesta versão.");

// Each test picks its program through abre(). Company 30 is current unless the test changes it.
class MainWindowCommands : public FormularioTeste {
protected:
    void SetUp() override
    {
        // The tests register their substitutes after this, so a substitute comes later than the
        // system's own window of the same name.
        RegistraJanelasDoSistema();
        CodEmpresaAtual = 30;
    }

    void TearDown() override
    {
        // A test may already have closed the main window; the QPointer is then null and the delete
        // does nothing.
        delete principal.data();
        ProcessaEventos();
        CodEmpresaAtual = 0;
    }

    // Replaces the pointer without deleting the window it held, so a test that opens several main
    // windows closes or deletes each one before the next call.
    mdiPrincipal& abre(Programa programa)
    {
        principal = NovaPrincipal(programa);
        return *principal;
    }

    // Names come in the order the sub-windows were created, which is the order the expected lists
    // rely on, whichever window is active.
    QStringList subJanelas() const
    {
        QStringList nomes;
        for (const QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            nomes << sub->widget()->objectName();
        return nomes;
    }

    void bloqueia(int empresa, const QString& pc, const QString& sistema)
    {
        OcupaEmpresaRede(banco.db(), empresa, pc, sistema);
    }

    // One text per lock row, sorted by company: company 31 held by "outro-pc" for "LP" reads "31
    // outro-pc LP".
    QStringList bloqueios()
    {
        QStringList linhas;
        QSqlQuery q = ExecutaSQL(
            banco.db(),
            QStringLiteral(
                "SELECT CodEmpresa, NomePC, Sistema FROM ControleEmpresaRede ORDER BY 1"));
        while (q.next())
            linhas << QStringLiteral("%1 %2 %3")
                          .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return linhas;
    }

    // Guarded because closing the main window can destroy it; tests check isNull() to see that it
    // did.
    QPointer<mdiPrincipal> principal;
    ProgramasSubstitutos programas;
};

TEST_F(MainWindowCommands, RegisteredWindowsOpenAsTheCommandSays)
{
    RegistraSubstituta(QStringLiteral("frmPlano"));
    RegistraSubstituta(QStringLiteral("frmRazao"));
    RegistraSubstituta(QStringLiteral("frmRazaoConta"));
    // Unlike the three above, this one is modal and gets a label for the command to write in.
    RegistraSubstituta(QStringLiteral("frmCadPessoaLF"), true, {QStringLiteral("lblCadastro")});
    mdiPrincipal& janela = abre(Programa::Brevant);

    // Not modal: a sub-window of the main window; asked for again, the same one comes back.
    Aciona(janela, QStringLiteral("itcPlano"));
    Aciona(janela, QStringLiteral("mnuRazaoConta"));
    Aciona(janela, QStringLiteral("mnuLancamentos_PlanoContas"));
    // Three commands but two windows: the third asks for frmPlano, already open from the first, so
    // that one is activated and keeps its place in the list.
    EXPECT_EQ(subJanelas(), QStringList({"frmPlano", "frmRazaoConta"}));
    EXPECT_EQ(janela.areaJanelas->activeSubWindow()->widget()->objectName(),
              QStringLiteral("frmPlano"));
    EXPECT_TRUE(janela.clbSideIcon->isEnabled());

    // Modal, with the control the command writes first.
    QString cadastro;
    QPointer<QWidget> dialogo;
    {
        AtendeModais fecha([&](QWidget* w) {
            dialogo = w;
            // Read while the dialog is still open, as it is destroyed after closing.
            cadastro = w->findChild<QLabel*>(QStringLiteral("lblCadastro"))->text();
            w->close();
        });
        Aciona(janela, QStringLiteral("mnuFornecedoresLF"));
        EXPECT_EQ(fecha.atendidas(), QStringList{"frmCadPessoaLF"});
    }
    EXPECT_EQ(cadastro, QStringLiteral("FORN"));
    // The dialog's deletion is deferred to the event loop; without this the pointer would not be
    // null yet.
    ProcessaEventos();
    EXPECT_TRUE(dialogo.isNull());

    // Side-bar style: the bar slides back and stays disabled while the window is open.
    Aciona(janela, QStringLiteral("itcLivroRazao"));
    EXPECT_TRUE(subJanelas().contains(QStringLiteral("frmRazao")));
    EXPECT_FALSE(janela.clbSideIcon->isEnabled());
    EXPECT_TRUE(janela.timDeslizaVolta->isActive());
    EXPECT_TRUE(mensagens.mostradas().isEmpty());
}

// The service notes' import from the menu, in each program that shows it: Tervano's items (named
// apart from Brevant's) open the same windows as its side bar does.
TEST_F(MainWindowCommands, ServiceNoteMenuItemsOpenTheirImportWindows)
{
    RegistraSubstituta(QStringLiteral("frmXMLNFsMunEntrada"));
    RegistraSubstituta(QStringLiteral("frmXMLNFsMunSaida"));
    // The item for incoming notes has the same name in both programs; the outgoing one differs, so
    // it is part of the case.
    const struct {
        Programa programa;
        const char* saida;
    } casos[] = {{Programa::Tervano, "mnuNfeServicoSaida"}, {Programa::Brevant, "mnuNfeSaida"}};
    for (const auto& c : casos) {
        mdiPrincipal& janela = abre(c.programa);
        SCOPED_TRACE(c.saida);
        Aciona(janela, QStringLiteral("mnuNfeServicoEntrada"));
        Aciona(janela, QString::fromLatin1(c.saida));
        EXPECT_EQ(subJanelas(), QStringList({"frmXMLNFsMunEntrada", "frmXMLNFsMunSaida"}));
        EXPECT_TRUE(mensagens.mostradas().isEmpty());
        delete principal.data();
        ProcessaEventos();
    }
}

TEST_F(MainWindowCommands, MissingWindowSaysTheFunctionIsNotAvailable)
{
    mdiPrincipal& janela = abre(Programa::Brevant);

    // A menu command and a side-bar command naming a window that no area registers.
    Comando menu;
    menu.acao = Acao::Janela;
    menu.janela = QStringLiteral("frmJanelaQueNaoExiste");
    Comando lateral = menu;
    lateral.desabilitaLateral = true;
    ASSERT_FALSE(JanelaRegistrada(menu.janela));

    for (const Comando& c : {menu, lateral}) {
        SCOPED_TRACE(c.desabilitaLateral ? "side bar" : "menu");
        // A new script for each pass, so that the count of one message refers to this command
        // alone.
        RoteiroMensagens roteiro;
        ExecutaComando(c, janela);
        ASSERT_EQ(roteiro.mostradas().size(), 1);
        EXPECT_EQ(roteiro.mostradas().front().texto, Indisponivel);
        EXPECT_EQ(roteiro.mostradas().front().titulo, QStringLiteral("Aviso"));
    }
    EXPECT_TRUE(subJanelas().isEmpty());
    // Even the command that asks for the side bar to be disabled leaves it enabled when no window
    // opens.
    EXPECT_TRUE(janela.clbSideIcon->isEnabled());
    EXPECT_FALSE(janela.timDeslizaVolta->isActive());
}

TEST_F(MainWindowCommands, PendingWindowsAreThoseNotRegistered)
{
    RegistraSubstituta(QStringLiteral("frmPlano"));
    const QStringList pendentes = JanelasPendentes();
    for (const QString& nome : pendentes)
        EXPECT_FALSE(JanelaRegistrada(nome)) << nome.toStdString();
    EXPECT_FALSE(pendentes.contains(QStringLiteral("frmPlano")));
    EXPECT_FALSE(pendentes.contains(QStringLiteral("frmLogin")));
    // Holds whether frmDFC is registered or still pending; what it rules out is a window that is
    // neither.
    EXPECT_TRUE(pendentes.contains(QStringLiteral("frmDFC")) ||
                JanelaRegistrada(QStringLiteral("frmDFC")));
    // Sorting and removing duplicates must change nothing, which shows that the list is already
    // sorted and has no repeats.
    QStringList ordenados = pendentes;
    ordenados.sort();
    ordenados.removeDuplicates();
    EXPECT_EQ(pendentes, ordenados);
}

TEST_F(MainWindowCommands, BackdropOpensTheDeclarationWindowInFrontOfIt)
{
    // Registered with its own factory because the substitute must also tell the backdrop to close.
    // Without that request the backdrop would stay open after the window in front of it had gone.
    RegistraJanela(QStringLiteral("frmSintegra"), [](QWidget* pai) -> QWidget* {
        auto* janela =
            new JanelaSubstituta<FormularioDialogo>(QStringLiteral("frmSintegra"), {}, pai);
        // The window, when it unloads, asks the backdrop to close.
        QObject::connect(janela, &QDialog::finished, [] { frmGray::PedeFechamento(); });
        return janela;
    });
    mdiPrincipal& janela = abre(Programa::Tervano);
    janela.show();
    // Closes the declaration window alone; any other modal, such as the backdrop, is left to close
    // by its own path. That is why the check below uses contains and not an exact list.
    AtendeModais fecha([](QWidget* w) {
        if (w->objectName() == QStringLiteral("frmSintegra"))
            w->close();
    });
    Aciona(janela, QStringLiteral("itcSintegra"));
    EXPECT_TRUE(fecha.atendidas().contains(QStringLiteral("frmSintegra")));
    // Once the window and its backdrop are gone, the side bar is given back.
    EXPECT_TRUE(janela.clbSideIcon->isEnabled());
}

TEST_F(MainWindowCommands, SideBarWindowGivesTheBarBackHoweverItCloses)
{
    RegistraSubstituta(QStringLiteral("frmLivroCaixa"));
    RegistraSubstituta(QStringLiteral("frmAltLancamentos"));
    mdiPrincipal& janela = abre(Programa::Tervano);
    // Both buttons run in the same main window, so the size of 1 on the second pass also shows
    // that the first window is gone.
    for (const QString& botao :
         {QStringLiteral("itcLivroCaixa"), QStringLiteral("itcAltLancamento")}) {
        SCOPED_TRACE(botao.toStdString());
        Aciona(janela, botao);
        ASSERT_EQ(janela.areaJanelas->subWindowList().size(), 1);
        EXPECT_FALSE(janela.clbSideIcon->isEnabled());
        // Closes the sub-window from outside, as its title bar would, and not through a button of
        // the form.
        janela.areaJanelas->subWindowList().front()->close();
        ProcessaEventos();
        EXPECT_TRUE(janela.clbSideIcon->isEnabled());
    }
}

TEST_F(MainWindowCommands, CashEntryAsksForACompanyFirst)
{
    RegistraSubstituta(QStringLiteral("frmSelecao"));
    RegistraSubstituta(QStringLiteral("frmLancamento"));
    mdiPrincipal& janela = abre(Programa::Orlumo);
    // Set after abre(), so the command meets a main window that is open with no company chosen.
    CodEmpresaAtual = 0;
    // Answers are used in the order they are queued: No for the first click, which opens nothing,
    // and Yes for the second, which opens the selection.
    mensagens.responde(RespostaMensagem::Nao);
    mensagens.responde(RespostaMensagem::Sim);
    Aciona(janela, QStringLiteral("itcLancamentos"));
    EXPECT_TRUE(subJanelas().isEmpty());
    Aciona(janela, QStringLiteral("itcLancamentos"));
    EXPECT_EQ(subJanelas(), QStringList{"frmSelecao"});
    ASSERT_EQ(mensagens.mostradas().size(), 2);
    const MensagemMostrada& m = mensagens.mostradas().front();
    EXPECT_EQ(m.texto, QStringLiteral("Para inserir lançamentos, é necessário selecionar uma "
                                      "empresa antes.\nDeseja selecionar uma empresa agora?"));
    EXPECT_EQ(m.botoes, BotoesMensagem::SimNao);
    EXPECT_EQ(m.icone, IconeMensagem::Pergunta);

    CodEmpresaAtual = 30;
    Aciona(janela, QStringLiteral("itcLancamentos"));
    EXPECT_TRUE(subJanelas().contains(QStringLiteral("frmLancamento")));
    // Still the two earlier questions: with company 30 current, the command opens the entry window
    // without asking.
    EXPECT_EQ(mensagens.mostradas().size(), 2);
}

// The function keys of the menus run their commands from the main window.
TEST_F(MainWindowCommands, FunctionKeysRunTheirMenuCommands)
{
    RegistraSubstituta(QStringLiteral("frmSelecao"));
    RegistraSubstituta(QStringLiteral("frmPlano"));
    mdiPrincipal& janela = abre(Programa::Tervano);
    janela.show();
    // Shortcuts are matched in the active window, so the window is shown and activated before the
    // keys are sent.
    janela.activateWindow();
    ProcessaEventos();
    QTest::keyClick(&janela, Qt::Key_F3);
    QTest::keyClick(&janela, Qt::Key_F1);
    // In creation order: F3 opened frmPlano first, then F1 opened frmSelecao.
    EXPECT_EQ(subJanelas(), QStringList({"frmPlano", "frmSelecao"}));
}

TEST_F(MainWindowCommands, StateFilesFollowTheCompanysState)
{
    RegistraSubstituta(QStringLiteral("frmDime"), true);
    struct Caso {
        const char* uf;
        const char* mensagem; // nullptr: the DIME window opens
    };
    // The two messages differ in the final full stop and are compared exactly.
    const Caso casos[] = {{"SC", nullptr}, {"RS", "Em construção"}, {"PR", "Em construção."}};
    mdiPrincipal& janela = abre(Programa::Brevant);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uf);
        // The state changes in the database while the same main window stays open, so the command
        // has to read it on each run and not once at start.
        ExecutaSQL(banco.db(),
                   QStringLiteral("UPDATE empresas SET uf_endereco = ? WHERE codigo_empresa = 30"),
                   {QString::fromUtf8(c.uf)});
        RoteiroMensagens roteiro;
        AtendeModais fecha([](QWidget* w) { w->close(); });
        Aciona(janela, QStringLiteral("mnuArquivosEstaduais"));
        if (c.mensagem) {
            EXPECT_EQ(roteiro.textos(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_TRUE(fecha.atendidas().isEmpty());
        } else {
            EXPECT_TRUE(roteiro.textos().isEmpty());
            EXPECT_EQ(fecha.atendidas(), QStringList{"frmDime"});
        }
    }
}

TEST_F(MainWindowCommands, ClosingReleasesThisPcsLockAndStartsTheLauncher)
{
    const QString pc = NomeComputador();
    struct Caso {
        const char* nome;
        Programa programa;
        int empresa;
        QString sistemaBloqueio;
        QStringList restantes;
    };
    // Company 30 current: its row goes and 31, held by another PC, stays. No company current: both
    // rows stay, although 30 is held by this PC. The last case repeats the first with Tervano's
    // lock, written as "SS".
    const Caso casos[] = {
        {"company of this PC", Programa::Brevant, 30, "LP", {"31 outro-pc LP"}},
        {"no company chosen", Programa::Brevant, 0, "LP", {"30 " + pc + " LP", "31 outro-pc LP"}},
        {"simplified-regime program", Programa::Tervano, 30, "SS", {"31 outro-pc LP"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ProgramasSubstitutos lancador;
        lancador.instala(QStringLiteral("Quillon"));
        // Rows left by the previous case would otherwise show up in this one's result.
        ExecutaSQL(banco.db(), QStringLiteral("DELETE FROM ControleEmpresaRede"));
        bloqueia(30, pc, c.sistemaBloqueio);
        bloqueia(31, QStringLiteral("outro-pc"), QStringLiteral("LP"));
        RegistraSubstituta(QStringLiteral("frmPlano"));

        mdiPrincipal& janela = abre(c.programa);
        CodEmpresaAtual = c.empresa;
        // A sub-window is opened to check that it is destroyed along with the main window.
        Aciona(janela, QStringLiteral("itcPlano"));
        QPointer<QWidget> aberta = janela.areaJanelas->subWindowList().front()->widget();
        janela.close();
        // Checked before the events run: the closed window is deleted there, and janela must not
        // be used after that.
        EXPECT_FALSE(janela.timHorairo->isActive());
        ProcessaEventos();

        EXPECT_EQ(bloqueios(), c.restantes);
        EXPECT_TRUE(aberta.isNull());
        EXPECT_TRUE(principal.isNull());
        EXPECT_TRUE(lancador.iniciado(QStringLiteral("Quillon")));
    }
}

TEST_F(MainWindowCommands, ProgramButtonReleasesTheLockAndEndsWithoutTheLauncher)
{
    // Quillon is installed too, so its absence from the started programs means it was not asked
    // for, not that it was missing.
    programas.instala(QStringLiteral("Quillon"));
    programas.instala(QStringLiteral("Tervano"));
    bloqueia(30, NomeComputador(), QStringLiteral("LP"));
    mdiPrincipal& janela = abre(Programa::Brevant);
    janela.show();
    Aciona(janela, QStringLiteral("itcRazivivNacional"));
    EXPECT_TRUE(programas.iniciado(QStringLiteral("Tervano")));
    EXPECT_TRUE(bloqueios().isEmpty());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(programas.jaIniciado(QStringLiteral("Quillon")));
}

// No program is installed here, so the start fails; the window has to stay open and the company's
// lock has to stay with it.
TEST_F(MainWindowCommands, ProgramButtonWithoutTheProgramKeepsRunning)
{
    bloqueia(30, NomeComputador(), QStringLiteral("SS"));
    mdiPrincipal& janela = abre(Programa::Tervano);
    janela.show();
    Aciona(janela, QStringLiteral("itcBrevant"));
    EXPECT_EQ(mensagens.textos(), QStringList{Indisponivel});
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(bloqueios().size(), 1);
}

TEST_F(MainWindowCommands, GeneralAccountingHandsOverToTheAccountingProgram)
{
    bloqueia(30, NomeComputador(), QStringLiteral("LP"));
    mdiPrincipal& janela = abre(Programa::Brevant);
    janela.show();

    // Without the accounting program nothing happens.
    Aciona(janela, QStringLiteral("itcContabilidade"));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(mensagens.mostradas().isEmpty());
    EXPECT_EQ(bloqueios().size(), 1);

    programas.instala(QStringLiteral("Quillon"));
    programas.instala(QStringLiteral("Orlumo"));
    Aciona(janela, QStringLiteral("itcContabilidade"));
    EXPECT_TRUE(programas.iniciado(QStringLiteral("Orlumo")));
    // Here the launcher starts along with the accounting program, whereas the program button ends
    // without it.
    EXPECT_TRUE(programas.iniciado(QStringLiteral("Quillon")));
    EXPECT_TRUE(bloqueios().isEmpty());
}

// On a 1366 x 768 screen, Tervano's new-company wizard opened from its menu stands inside the
// work area, and every page's buttons are within reach.
// Tervano's revenue history before the bookkeeping opens from "Cadastros" and from the framing
// window's revenue row, so a company active before its first month can compute it.
TEST_F(MainWindowCommands, RevenueHistoryOpensFromTheMenuAndTheFramingWindow)
{
    // Activity starts on 2020-01-01 and the one history row is dated at the end of that month, so
    // the company has revenue on record from its first month.
    ExecutaSQL(banco.db(), QStringLiteral("UPDATE empresas SET inicio_atividade = '2020-01-01' "
                                          "WHERE codigo_empresa = 30"));
    ExecutaSQL(banco.db(), QStringLiteral("INSERT INTO HistFatSS (CodEmpresa, Data, RecBruta) "
                                          "VALUES (30, '2020-01-31', 9000000)"));
    mdiPrincipal& janela = abre(Programa::Tervano);
    QAction* item = janela.findChild<QAction*>(QStringLiteral("mnuPeriodoFaturamento"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->text(), QStringLiteral("Período de Faturamento"));
    Aciona(janela, QStringLiteral("mnuPeriodoFaturamento"));
    ProcessaEventos();
    EXPECT_TRUE(subJanelas().contains(QStringLiteral("frmEdFaturamento")));
    // The revenue window has to be closed here, or the last check would pass on the one opened
    // from the menu without the button having done anything.
    for (QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
        sub->close();
    ProcessaEventos();

    Aciona(janela, QStringLiteral("mnuEnquadramentoRaziviv"));
    ProcessaEventos();
    QWidget* enquadramento = nullptr;
    // Looked up by name because the command's window need not be the only one open.
    for (QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
        if (sub->widget()->objectName() == QLatin1String("frmEdEnquadramento"))
            enquadramento = sub->widget();
    ASSERT_NE(enquadramento, nullptr) << subJanelas().join(u' ').toStdString();
    auto* info = enquadramento->findChild<QToolButton*>(QStringLiteral("imgInfo4"));
    ASSERT_NE(info, nullptr);
    info->click();
    ProcessaEventos();
    EXPECT_TRUE(subJanelas().contains(QStringLiteral("frmEdFaturamento")))
        << subJanelas().join(u' ').toStdString();
}

TEST_F(MainWindowCommands, TervanoWizardFitsA1366By768Screen)
{
    mdiPrincipal& janela = abre(Programa::Tervano);
    // Leaves any maximised state first, since a maximised window would not keep the size set next.
    janela.showNormal();
    janela.setGeometry(0, 0, 1366, 768);
    ProcessaEventos();
    Aciona(janela, QStringLiteral("mnuCadastros_NovaEmpresa"));
    ProcessaEventos();
    ASSERT_EQ(subJanelas(), QStringList{QStringLiteral("AbreAssistenteNovaEmpresaTervano")});
    QMdiSubWindow* sub = principal->areaJanelas->subWindowList().front();
    // Sub-windows are children of the viewport, so their geometry is already in its coordinates
    // and can be compared with its rect() directly.
    QWidget* area = principal->areaJanelas->viewport();
    EXPECT_TRUE(area->rect().contains(sub->geometry()))
        << sub->geometry().height() << " in " << area->height();
    auto* assistente = qobject_cast<AssistenteNovaEmpresa*>(sub->widget());
    ASSERT_NE(assistente, nullptr);
    const QList<PaginaAssistente*> paginas = assistente->findChildren<PaginaAssistente*>();
    // Guards the loop below: with no pages found it would check nothing and still pass.
    ASSERT_GE(paginas.size(), 6);
    for (PaginaAssistente* pagina : paginas) {
        // Buttons of a page that is not showing count as invisible and would be skipped, so each
        // page is brought up before its buttons are measured.
        assistente->mostra(pagina->objectName());
        ProcessaEventos();
        for (const QPushButton* b : pagina->findChildren<QPushButton*>()) {
            if (!b->isVisible())
                continue;
            // A button's own position is relative to its parent, so it is mapped to the work area
            // first. In an area 700 high, a button 30 high at y 680 would end at 710 and fail.
            const QRect lugar(b->mapTo(area, QPoint(0, 0)), b->size());
            EXPECT_TRUE(area->rect().contains(lugar))
                << pagina->objectName().toStdString() << " " << b->objectName().toStdString();
        }
    }
    // Going through the pages must not raise a message either.
    EXPECT_EQ(mensagens.textos(), QStringList());
}

} // namespace
