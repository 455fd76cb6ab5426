#include "ApoioPrincipal.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/QuadroPrincipal.h"
#include "tests/apoio/Espera.h"
#include "tests/core/ProcessoFilho.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

// A window opened from the main window, in a program started afresh, opens at the same place in
// every run: each case runs twice, each run a process of its own on the same X screen under the
// window manager (scripts/tela-x.sh), and both runs put the window's frame at one place, whole on
// the screen.

namespace {

// Where a window stands once it took its place and the window manager shows it framed where the
// program put it: its frame on the screen, or its frame in the work area for a work window.
// Empty while it does not stand yet.
QRect OndeEsta(const QWidget* janela)
{
    if (!janela || !janela->isVisible() || !ColocacaoConcluida(janela))
        return {};
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(janela->parentWidget()))
        return sub->geometry();
    const QWindow* nativa = janela->windowHandle();
    if (!nativa || !nativa->isExposed() || !MolduraConhecida(janela) || !NoLugarPedido(janela))
        return {};
    return nativa->frameGeometry();
}

// The visible window of that name: a window of its own or the form of a work window.
QWidget* JanelaChamada(const QString& nome)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == nome && w->isVisible() &&
            (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())))
            return w;
    return nullptr;
}

struct Caso {
    Programa programa;
    QString janela;
    // The main window's key that opens it, or the menu item.
    Qt::Key tecla;
    QString item;
    // A window of its own that stands within the main window's work area, below its menu and
    // bars, however tall it wants to be.
    bool abaixoDoMenu = false;
};

// Waits, turn by turn of the event loop, until the named window stands in one place at two
// checks in a row; then reports where, and closes the windows. It checks from a timer so that it
// also runs inside the modal loops the window runs.
class MedeAoAssentar {
public:
    explicit MedeAoAssentar(const QString& nome) : nome_(nome)
    {
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            const QRect agora = OndeEsta(JanelaChamada(nome_));
            if (agora.isEmpty() || agora != anterior_) {
                anterior_ = agora;
                return;
            }
            relogio_.stop();
            QWidget* janela = JanelaChamada(nome_);
            const auto* sub = qobject_cast<const QMdiSubWindow*>(janela->parentWidget());
            const QRect area =
                sub ? sub->mdiArea()->viewport()->rect() : janela->screen()->availableGeometry();
            // The main window's work area, on the screen, for a window of its own.
            const QWidget* trabalho =
                sub ? nullptr : JanelaPrincipal()->findChild<QMdiArea*>(u"areaJanelas"_s);
            const bool noTrabalho =
                !trabalho ||
                QRect(trabalho->mapToGlobal(QPoint(0, 0)), trabalho->size()).contains(agora);
            std::printf("\nLUGAR %d %d %d %d %d %d\n", agora.x(), agora.y(), agora.width(),
                        agora.height(), area.contains(agora) ? 1 : 0, noTrabalho ? 1 : 0);
            AvisaPai("MEDIDO");
            for (QWidget* w : QApplication::topLevelWidgets())
                w->close();
        });
        relogio_.start(20);
    }

private:
    QString nome_;
    QTimer relogio_;
    QRect anterior_;
};

class LugarNaTela : public MenusDoPrograma {};

// The run of one program: opens the main window filling the screen, opens the window from it and
// prints where the window stands.
TEST_F(LugarNaTela, ProgramaAbreAJanela)
{
    if (!NoProcessoFilho())
        GTEST_SKIP() << "run by MesmoLugarEmCadaExecucao";
    const auto programa = Programa(qEnvironmentVariableIntValue("QUILLON_TESTE_PROGRAMA"));
    const QString nome = qEnvironmentVariable("QUILLON_TESTE_JANELA");
    abre(programa);
    principal->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.data()));
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal.data()));
    // The user opens the window from a main window that stands filling the screen.
    const QRect livre = principal->screen()->availableGeometry();
    ASSERT_TRUE(Chega([&] { return OndeEsta(principal.data()); }, livre, 30000))
        << "the main window filling the screen";
    MedeAoAssentar mede(nome);
    if (const QString item = qEnvironmentVariable("QUILLON_TESTE_ITEM"); !item.isEmpty())
        Aciona(*principal, item);
    else
        QTest::keyClick(principal.data(),
                        Qt::Key(qEnvironmentVariableIntValue("QUILLON_TESTE_TECLA")));
    const QDeadlineTimer prazo(std::chrono::minutes(1));
    while (principal && principal->isVisible() && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

TEST_F(LugarNaTela, MesmoLugarEmCadaExecucao)
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "places the windows as a window manager frames them: run on an X screen "
                        "(ctest's lugar_na_tela, scripts/tela-x.sh)";
    const QList<Caso> casos{
        {Programa::Brevant, u"frmExtraCaixa"_s, Qt::Key_F5, {}, true},
        {Programa::Tervano, u"frmExtraCaixa"_s, Qt::Key_F5, {}},
        // A dialog shown over the darkened backdrop, once the backdrop's fade is done.
        {Programa::Brevant, u"frmSpedFiscal"_s, {}, u"mnuSpedFiscal"_s},
    };
    static const QRegularExpression lugar(
        uR"(\nLUGAR (-?\d+) (-?\d+) (\d+) (\d+) ([01]) ([01])\n)"_s);
    for (const Caso& caso : casos) {
        const QString nomeCaso = NomePrograma(caso.programa) + u' ' + caso.janela;
        SCOPED_TRACE(nomeCaso.toStdString());
        QList<QRect> lugares;
        for (int vez = 0; vez < 2; ++vez) {
            QProcessEnvironment ambiente;
            ambiente.insert(u"QUILLON_TESTE_PROGRAMA"_s, QString::number(int(caso.programa)));
            ambiente.insert(u"QUILLON_TESTE_JANELA"_s, caso.janela);
            ambiente.insert(u"QUILLON_TESTE_TECLA"_s, QString::number(int(caso.tecla)));
            ambiente.insert(u"QUILLON_TESTE_ITEM"_s, caso.item);
            ProcessoFilho filho(u"LugarNaTela.ProgramaAbreAJanela"_s, ambiente);
            ASSERT_TRUE(filho.esperaLinha(u"MEDIDO"_s, 120000)) << filho.saida().toStdString();
            const QRegularExpressionMatch m = lugar.match(filho.saida());
            ASSERT_TRUE(m.hasMatch()) << filho.saida().toStdString();
            lugares << QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                             m.captured(4).toInt());
            EXPECT_EQ(m.captured(5), u"1"_s)
                << "not whole in its area: " << m.captured(0).toStdString();
            if (caso.abaixoDoMenu) {
                EXPECT_EQ(m.captured(6), u"1"_s)
                    << "over the main window's menu or bars: " << m.captured(0).toStdString();
            }
            filho.termina();
        }
        EXPECT_EQ(lugares[0], lugares[1]);
    }
}

} // namespace
