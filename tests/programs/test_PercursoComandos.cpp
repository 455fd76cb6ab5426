#include "ApoioPrincipal.h"
#include "PercursoComandos.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"
#include "programs/principal/InicioPrograma.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <tuple>

// The walk through every command of a program on a fresh database: log in, select the model
// company where that works, then trigger each menu item, tool-bar button and side-bar button,
// those hidden until a company is selected too, answering each message box and closing what opened.
// It fails on a crash, an escaped exception, a command that never returns, a box or window that
// shows a database engine's error text, and a modal window that is left open or refuses to close.

namespace {

// Time a single command may take before the walk stops, in seconds.
constexpr int LimitePorComando = 120;
// Attempts, 10 ms apart, to close a modal window before the walk gives up on it.
constexpr int TentativasDeFechar = 300;

const QString SenhaAdmin = QStringLiteral("PRIMEIRA1");

// Closes every modal window that opens while alive: the one given to `especial` is left to it
// when it answers true. Records the engine texts shown and the windows that would not close.
class FechaModais {
public:
    explicit FechaModais(std::function<bool(QWidget*)> especial = {})
        : especial_(std::move(especial))
    {
        QObject::connect(&relogio_, &QTimer::timeout, [this] { confere(); });
        relogio_.start(10);
    }

    QStringList falhas;

private:
    void confere()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal != ultima_) {
            ultima_ = modal;
            tentativas_ = 0;
            for (const QString& texto : TextosDaJanela(modal))
                if (const QString motor = TextoDeMotor(texto); !motor.isEmpty())
                    falhas
                        << QStringLiteral("window %1 shows \"%2\"").arg(modal->objectName(), motor);
            if (especial_ && especial_(modal))
                return;
        }
        if (tentativas_++ % 10 == 0)
            modal->close();
        if (tentativas_ > TentativasDeFechar) {
            falhas << QStringLiteral("modal window %1 (%2) did not close")
                          .arg(modal->objectName(), modal->windowTitle());
            modal->deleteLater();
            ultima_ = nullptr;
        }
    }

    std::function<bool(QWidget*)> especial_;
    QTimer relogio_;
    QPointer<QWidget> ultima_;
    int tentativas_ = 0;
};

// Lets events run until no modal window is open; false when one still is after the attempts.
bool EsperaSemModal()
{
    for (int i = 0; i < TentativasDeFechar + 20 && QApplication::activeModalWidget(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return !QApplication::activeModalWidget();
}

using CasoPercurso = std::tuple<Programa, Motor>;

class CommandWalk : public FormularioTeste, public ::testing::WithParamInterface<CasoPercurso> {
protected:
    CommandWalk() : FormularioTeste(std::get<1>(GetParam())) {}

    void SetUp() override
    {
        RegistraJanelasDoSistema();
        // Every program the commands may start is a stand-in that only leaves a mark.
        QStringList executaveis{QStringLiteral("Quillon"), QStringLiteral("Tervano"),
                                QStringLiteral("Brevant"), QStringLiteral("Orlumo"),
                                QStringLiteral("Ledgora")};
        for (const ItemMenu& item : ItensMenu())
            if (item.comando.acao == Acao::Executavel)
                executaveis << item.comando.janela;
        for (const QVector<BotaoPrincipal>* botoes : {&BotoesFerramentas(), &BotoesLaterais()})
            for (const BotaoPrincipal& botao : *botoes)
                if (botao.comando.acao == Acao::Executavel)
                    executaveis << botao.comando.janela;
        executaveis.removeDuplicates();
        for (const QString& nome : executaveis)
            programas.instala(nome);
    }

    void TearDown() override
    {
        delete principal.data();
        DescarregaFormularios();
        ProcessaEventos();
        CodEmpresaAtual = 0;
        CodUsuarioAtual = 0;
        NomeUsuarioAtual.clear();
        NomeEmpresaAtual.clear();
    }

    // Start-up as the program runs it on a new installation: the administrator sets his first
    // password in the login dialog and logs in.
    void entra(Programa programa)
    {
        FechaModais login([](QWidget* w) {
            if (w->objectName() != QStringLiteral("frmLogin"))
                return false;
            w->findChild<QLineEdit*>(QStringLiteral("txtSenha"))->setText(SenhaAdmin);
            w->findChild<QLineEdit*>(QStringLiteral("txtSenha1"))->setText(SenhaAdmin);
            w->findChild<QPushButton*>(QStringLiteral("cmdConectar"))->click();
            return true;
        });
        principal = Main(programa);
        // Twice: a closed window's frame goes after the window itself.
        ProcessaEventos();
        ProcessaEventos();
        for (const QString& falha : login.falhas)
            ADD_FAILURE() << "start-up: " << falha.toStdString();
        ASSERT_FALSE(principal.isNull()) << "the administrator could not log in";
        ASSERT_EQ(CodUsuarioAtual, 1);
        // The update window, with no update address, has ended with its frame.
        for (const QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            EXPECT_TRUE(sub->widget() &&
                        sub->widget()->objectName() != QStringLiteral("frmAtualizacao"))
                << "start-up left the update window open";
    }

    // Chooses the model company in the selection window that start-up opened, when there is one.
    void selecionaModelo()
    {
        FechaModais fecha;
        for (QMdiSubWindow* sub : principal->areaJanelas->subWindowList()) {
            QWidget* selecao = sub->widget();
            if (!selecao || selecao->objectName() != QStringLiteral("frmSelecao"))
                continue;
            auto* lista = selecao->findChild<QTreeWidget*>(QStringLiteral("lvwEmpresas"));
            auto* botao = selecao->findChild<QPushButton*>(QStringLiteral("cmdSelecionar"));
            if (!lista || !botao || lista->topLevelItemCount() == 0)
                return;
            lista->setCurrentItem(lista->topLevelItem(0));
            botao->click();
            ProcessaEventos();
            return;
        }
    }

    // Everything the command left open is closed; the main window comes back if it closed.
    void arruma()
    {
        if (principal) {
            principal->areaJanelas->closeAllSubWindows();
            principal->clbSideIcon->setEnabled(true);
        }
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela->isVisible() && janela != principal.data())
                janela->close();
        ProcessaEventos();
        if (!principal || !principal->isVisible()) {
            delete principal.data();
            ProcessaEventos();
            principal = NovaPrincipal(std::get<0>(GetParam()));
            principal->show();
            ProcessaEventos();
        }
    }

    // What the command left on the screen that shows an engine's text.
    QStringList textosDeMotorAbertos() const
    {
        QList<QWidget*> janelas;
        if (principal)
            for (QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
                if (sub->widget())
                    janelas << sub->widget();
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela->isVisible() && janela != principal.data())
                janelas << janela;
        QStringList achados;
        for (const QWidget* janela : janelas)
            for (const QString& texto : TextosDaJanela(janela))
                if (const QString motor = TextoDeMotor(texto); !motor.isEmpty())
                    achados << QStringLiteral("window %1 shows \"%2\"")
                                   .arg(janela->objectName(), motor);
        return achados;
    }

    void executa(const ComandoAlcancavel& comando, GuardaPercurso& guarda)
    {
        const std::string nome = comando.descricao.toStdString();
        QAction* acao = principal ? AcaoDoComando(*principal, comando) : nullptr;
        if (!acao)
            return;
        guarda.define(comando.descricao);
        RoteiroMensagens caixas;
        FechaModais fecha;
        try {
            acao->trigger();
            ProcessaEventos();
        } catch (const std::exception& e) {
            ADD_FAILURE() << nome << ": exception escaped: " << e.what();
        } catch (...) {
            ADD_FAILURE() << nome << ": exception escaped";
        }
        // A modal window the command showed without waiting for it is closed like the others.
        if (!EsperaSemModal())
            ADD_FAILURE() << nome << ": left the modal window "
                          << QApplication::activeModalWidget()->objectName().toStdString()
                          << " open";
        for (const QString& falha : fecha.falhas + textosDeMotorAbertos())
            ADD_FAILURE() << nome << ": " << falha.toStdString();
        for (const MensagemMostrada& m : caixas.mostradas())
            if (const QString motor = TextoDeMotor(m.texto); !motor.isEmpty())
                ADD_FAILURE() << nome << ": message box \"" << m.titulo.toStdString()
                              << "\" shows \"" << motor.toStdString() << '"';
        arruma();
        guarda.define({});
    }

    QPointer<mdiPrincipal> principal;
    ProgramasSubstitutos programas;
    GravadorEnderecos enderecos;
};

TEST_P(CommandWalk, EveryCommandOfTheMainWindow)
{
    GuardaPercurso guarda(LimitePorComando);
    guarda.define(QStringLiteral("start-up"));
    ASSERT_NO_FATAL_FAILURE(entra(std::get<0>(GetParam())));
    guarda.define(QStringLiteral("selection of the model company"));
    selecionaModelo();
    guarda.define({});

    const QList<ComandoAlcancavel> comandos = ComandosDaJanela(*principal);
    ASSERT_FALSE(comandos.isEmpty());
    for (const ComandoAlcancavel& comando : comandos)
        executa(comando, guarda);
}

std::string NomeCaso(const ::testing::TestParamInfo<CasoPercurso>& info)
{
    return (NomePrograma(std::get<0>(info.param)) + u'_' + NomeMotor(std::get<1>(info.param)))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programas, CommandWalk,
                         ::testing::Combine(::testing::Values(Programa::Tervano, Programa::Brevant,
                                                              Programa::Orlumo),
                                            ::testing::ValuesIn(MotoresDeTeste())),
                         NomeCaso);

} // namespace
