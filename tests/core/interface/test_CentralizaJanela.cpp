#include "core/interface/CentralizaJanela.h"
#include "core/interface/Formulario.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/janelas/frmExportaFichas.h"
#include "tests/apoio/JanelaModal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A main window named as the program's, shown at `geometria`, with a data-export window of
// `tamanho` open in its work area.
struct PrincipalComFichas {
    PrincipalComFichas(const QRect& geometria, const QSize& tamanho)
    {
        janela.setObjectName(QStringLiteral("mdiPrincipal"));
        janela.setCentralWidget(area);
        janela.setGeometry(geometria);
        janela.show();
        sub = area->addSubWindow(fichas);
        sub->resize(tamanho);
        sub->show();
    }

    QMainWindow janela;
    QMdiArea* area = new QMdiArea;
    frmExportaFichas* fichas = new frmExportaFichas;
    QMdiSubWindow* sub = nullptr;
};

} // namespace

TEST(CentralizaJanela, PosicaoNaPrincipal)
{
    EXPECT_EQ(PosicaoNaPrincipal({1000, 800}, {400, 300}, 112), QPoint(300, 194));
    // A window taller than the main window less the bars gets a negative top.
    EXPECT_EQ(PosicaoNaPrincipal({1000, 800}, {400, 750}, 112), QPoint(300, -31));
    EXPECT_EQ(PosicaoNaPrincipal({1000, 800}, {1200, 300}, 0), QPoint(-100, 250));
}

TEST(CentralizaJanela, SubJanelaNaAreaDeTrabalhoEJanelaPropriaSobreAPrincipal)
{
    PrincipalComFichas principal({100, 80, 1000, 800}, {400, 300});
    ASSERT_EQ(JanelaPrincipal(), &principal.janela);
    CentralizaJanela(principal.fichas);
    QCoreApplication::processEvents();
    const int barras = TwipsEmPixels(1680, principal.fichas);
    EXPECT_EQ(principal.sub->pos(),
              PosicaoNaPrincipal(principal.janela.frameGeometry().size(), {400, 300}, barras));

    QWidget solta;
    solta.resize(200, 100);
    CentralizaJanela(&solta);
    solta.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(solta.frameGeometry().topLeft(),
              principal.janela.frameGeometry().topLeft() +
                  PosicaoNaPrincipal(principal.janela.frameGeometry().size(),
                                     solta.frameGeometry().size(), barras));
}

// Before the main window shows (the selection of a new database), a window of its own opens
// centred on its screen; one that wants more than the screen's height takes what is left once
// the title bar and borders the window manager adds are counted.
TEST(CentralizaJanela, SemPrincipalNoCentroDaTelaComAMoldura)
{
    ASSERT_EQ(JanelaPrincipal(), nullptr);
    QWidget solta;
    solta.resize(400, 300);
    CentralizaJanela(&solta);
    solta.show();
    QCoreApplication::processEvents();
    const QRect livre = solta.screen()->availableGeometry();
    EXPECT_EQ(solta.frameGeometry().topLeft(),
              livre.topLeft() +
                  PosicaoNaPrincipal(livre.size(), solta.size() + BordaDaJanela(&solta), 0));

    struct Alta : QWidget {
        QSize sizeHint() const override { return {300, 2000}; }
    } alta;
    CentralizaJanela(&alta);
    alta.show();
    QCoreApplication::processEvents();
    const QRect quadro(alta.frameGeometry().topLeft(), alta.size() + BordaDaJanela(&alta));
    EXPECT_GT(BordaDaJanela(&alta).height(), 0);
    EXPECT_TRUE(livre.contains(quadro)) << quadro.y() << " + " << quadro.height();
}

// A dialog that asks something while it loads, before it shows (the ECF's question about the
// partners' register), opens centred over the main window as the others do: what runs during the
// question does not fix its place.
TEST(CentralizaJanela, DialogoQuePerguntaAoCarregarAbreSobreAPrincipal)
{
    PrincipalComFichas principal({100, 80, 1000, 800}, {400, 300});
    struct Pergunta : FormularioDialogo {
        using FormularioDialogo::FormularioDialogo;
        // The question's own event loop.
        void aoCarregar() override { QTest::qWait(50); }
    };
    auto* dialogo = new Pergunta(&principal.janela);
    dialogo->resize(300, 200);
    QRect onde;
    QuandoModal([&](QWidget* w) { onde = w->geometry(); });
    MostraJanela(dialogo, true);
    QCoreApplication::processEvents();
    EXPECT_LE(std::abs(onde.center().x() - principal.janela.geometry().center().x()), 1)
        << onde.x() << ", " << onde.y();
    EXPECT_GT(onde.y(), principal.janela.geometry().y() + 100) << onde.x() << ", " << onde.y();
}

TEST(CentralizaJanela, DentroDaAreaMoveEEncolheAteOMinimo)
{
    const QRect area(0, 0, 1000, 600);
    struct Caso {
        QRect janela;
        QSize minimo;
        QRect esperado;
    };
    const Caso casos[] = {
        {{100, 100, 400, 300}, {}, {100, 100, 400, 300}}, // inside: unchanged
        {{-150, 50, 400, 300}, {}, {0, 50, 400, 300}},    // off to the left
        {{800, 450, 400, 300}, {}, {600, 300, 400, 300}}, // past the right and the bottom
        {{0, -20, 400, 900}, {}, {0, 0, 400, 600}},       // taller than the area
        {{0, 0, 400, 900}, {0, 700}, {0, 0, 400, 700}},   // not below its minimum: top shown
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DentroDaArea(c.janela, area, c.minimo), c.esperado);
}

// A work window centred on a main window wider than its work area (the side bar takes the left)
// opens inside the work area, not partly off it.
TEST(CentralizaJanela, SubJanelaLargaFicaDentroDaAreaDeTrabalho)
{
    PrincipalComFichas principal({0, 0, 1000, 700}, {1200, 500});
    CentralizaJanela(principal.fichas);
    QCoreApplication::processEvents();
    const QMdiSubWindow* sub = principal.sub;
    const QRect visivel = principal.area->viewport()->rect();
    EXPECT_TRUE(visivel.contains(sub->geometry()))
        << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->width() << "x"
        << sub->height() << " in " << visivel.width() << "x" << visivel.height();
}

// The window takes its place when it is shown, and only then: asked again, or activated again
// (after a preview, a message, a click), it stays where the user left it; shown again, it is
// centred again.
TEST(CentralizaJanela, TomaSeuLugarAoSerMostradaENuncaAoSerAtivada)
{
    PrincipalComFichas principal({100, 80, 1000, 800}, {400, 300});
    CentralizaJanela(principal.fichas);
    QCoreApplication::processEvents();
    const QPoint centro = principal.sub->pos();
    ASSERT_NE(centro, QPoint(0, 0));
    principal.sub->move(5, 7);
    CentralizaJanela(principal.fichas);
    QEvent ativa(QEvent::WindowActivate);
    QCoreApplication::sendEvent(principal.fichas, &ativa);
    principal.area->setActiveSubWindow(principal.sub);
    QCoreApplication::processEvents();
    EXPECT_EQ(principal.sub->pos(), QPoint(5, 7));
    principal.fichas->hide();
    principal.fichas->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(principal.sub->pos(), centro);
}

// A modal window of its own opened from another window (the person register, a child of the
// main window, from the modal entry window) is a dialog transient for that window, so the
// window manager keeps it above its opener and the opener above the main window.
TEST(CentralizaJanela, JanelaModalFicaSobreAJanelaQueAAbre)
{
    QWidget principal;
    principal.resize(600, 400);
    principal.show();
    principal.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &principal);
    QPointer<QWidget> lancamentos = new QWidget;
    lancamentos->resize(300, 200);
    QPointer<QWidget> cadastro = new QWidget(&principal);
    cadastro->resize(200, 100);
    QWindow* donoLancamentos = nullptr;
    QWindow* donoCadastro = nullptr;
    QWindow* janelaLancamentos = nullptr;
    Qt::WindowType tipo = Qt::Widget;
    QTimer::singleShot(0, lancamentos.data(), [&] {
        janelaLancamentos = lancamentos->windowHandle();
        donoLancamentos = janelaLancamentos->transientParent();
        QTimer::singleShot(0, cadastro.data(), [&] {
            donoCadastro = cadastro->windowHandle()->transientParent();
            tipo = cadastro->windowType();
            cadastro->close();
        });
        MostraJanela(cadastro, true);
        lancamentos->close();
    });
    MostraJanela(lancamentos, true);
    EXPECT_EQ(donoLancamentos, principal.windowHandle());
    EXPECT_EQ(donoCadastro, janelaLancamentos);
    EXPECT_EQ(tipo, Qt::Dialog);
    EXPECT_TRUE(lancamentos.isNull());
    EXPECT_TRUE(cadastro.isNull());
}

// Runs the event loop until the condition holds; false when it never did within 30 s.
bool Ate(const std::function<bool()>& condicao)
{
    const QDeadlineTimer prazo(30000);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// On an X screen under a window manager (janelas_na_tela): a window the program moves twice in a
// row is shown for a moment at the first place, as the window manager answers each request in
// turn; it stands where it was put only once the last answer came.
TEST(CentralizaJanelaNaTela, RespostaAUmPedidoAntigoNaoEOLugarDaJanela)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a window manager's answers: run on an X screen (janelas_na_tela)";
    QWidget janela;
    janela.resize(300, 200);
    CentralizaJanela(&janela);
    janela.show();
    ASSERT_TRUE(Ate([&] {
        return Emoldurada(&janela) && ColocacaoConcluida(&janela) && NoLugarPedido(&janela);
    })) << Emoldurada(&janela)
        << ColocacaoConcluida(&janela) << NoLugarPedido(&janela);
    // Each turn of the event loop after the window system told where the window is: whether it
    // shows it at the first place, and whether it is then taken as standing.
    struct Respostas : QObject {
        QWidget* janela;
        QRect primeira;
        QList<QPoint> lugares;
        int antigas = 0, comoAssentada = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Move && e->spontaneous())
                QTimer::singleShot(0, this, [this] {
                    lugares << janela->geometry().topLeft();
                    if (janela->geometry() == primeira) {
                        ++antigas;
                        comoAssentada += NoLugarPedido(janela);
                    }
                });
            return false;
        }
    } respostas;
    respostas.janela = &janela;
    janela.windowHandle()->installEventFilter(&respostas);
    const QRect colocada = janela.geometry();
    // Under load the window manager may take both requests at once: tried until it answered
    // the first apart.
    for (int vez = 0; vez < 50 && respostas.antigas < 5; ++vez) {
        respostas.primeira = colocada.translated(10 + vez, 0);
        const QRect segunda = colocada.translated(0, 10 + vez);
        janela.setGeometry(respostas.primeira);
        janela.setGeometry(segunda);
        ASSERT_TRUE(Ate([&] { return respostas.lugares.contains(segunda.topLeft()); }));
        EXPECT_EQ(janela.geometry(), segunda);
        EXPECT_TRUE(NoLugarPedido(&janela));
    }
    EXPECT_GT(respostas.antigas, 0) << "the window manager answered no older request apart";
    EXPECT_EQ(respostas.comoAssentada, 0);
}
