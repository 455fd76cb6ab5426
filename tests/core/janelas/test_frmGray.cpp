#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmGray.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// A window opened behind the backdrop that, as the declaration windows do, asks the backdrop
// to close while it unloads.
class JanelaAtrasDoFundo : public FormularioDialogo {
public:
    using FormularioDialogo::FormularioDialogo;

protected:
    bool aoDescarregar() override
    {
        frmGray::PedeFechamento();
        return true;
    }
};

// What the backdrop looked like when it opened the window.
struct Abertura {
    int tiques = 0;
    int vezes = 0;
    int tiquesAntes = 0;
    int opacidade = -1;
    QRect geometria;
    QColor centro; // what the backdrop shows in its middle
};

class FundoEscuro : public FormularioTeste {
protected:
    void SetUp() override
    {
        RegistraJanela(QStringLiteral("frmTesteAtrasDoFundo"), [](QWidget* pai) -> QWidget* {
            auto* janela = new JanelaAtrasDoFundo(pai);
            frmGray* fundo = frmGray::Padrao();
            atual->vezes++;
            atual->tiquesAntes = atual->tiques;
            atual->opacidade = qRound(fundo->windowOpacity() * 255);
            atual->geometria = fundo->geometry();
            atual->centro = fundo->grab().toImage().pixelColor(fundo->rect().center());
            aberta = janela;
            // The user closes the window a moment after it shows.
            QTimer::singleShot(20, janela, &QDialog::reject);
            return janela;
        });
        atual = &abertura;
        fundo = frmGray::Padrao();
        QObject::connect(fundo->Timer1, &QTimer::timeout, &contexto, [this] { ++abertura.tiques; });
    }

    // Runs the backdrop as a caller does; a backdrop still open after five seconds is closed
    // and the test fails.
    void Executa(const std::function<void()>& chamada)
    {
        bool travou = false;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [&] {
            travou = true;
            if (aberta)
                aberta->close();
            fundo->close();
        });
        limite.start(5000);
        chamada();
        EXPECT_FALSE(travou) << "the backdrop did not close";
    }

    inline static Abertura* atual = nullptr;
    inline static QPointer<QDialog> aberta;

    Abertura abertura;
    QObject contexto;
    frmGray* fundo = nullptr;
};

// A white main window of 700 x 500 for the backdrop to cover.
class PrincipalDeTeste : public QWidget {
public:
    PrincipalDeTeste()
    {
        setObjectName(QStringLiteral("mdiPrincipal"));
        setGeometry(40, 50, 700, 500);
        setAutoFillBackground(true);
        pinta(Qt::white);
        show();
    }
    void pinta(const QColor& cor)
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, cor);
        setPalette(p);
    }
};

void EsperaAte(const std::function<bool()>& condicao)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao() && relogio.elapsed() < 5000)
        QTest::qWait(5);
}

} // namespace

TEST_F(FundoEscuro, CobreAPrincipalAbreAJanelaNoDecimoQuartoTiqueEFechaComEla)
{
    PrincipalDeTeste principal;

    // Twice: each use fades in from the start again.
    for (int uso = 1; uso <= 2; ++uso) {
        abertura = {};
        Executa([] { frmGray::AbreAtrasDoFundo(QStringLiteral("frmTesteAtrasDoFundo")); });
        EXPECT_EQ(abertura.vezes, 1) << "use " << uso;
        // Thirteen fade steps ran before the fourteenth tick opened the window.
        EXPECT_EQ(abertura.tiquesAntes, 13) << "use " << uso;
        EXPECT_EQ(abertura.opacidade, 130) << "use " << uso;
        EXPECT_EQ(abertura.geometria, principal.geometry()) << "use " << uso;
        // The main window shows through darkened, not a black screen, even where the platform
        // ignores the window's opacity.
        EXPECT_NEAR(abertura.centro.red(), 127, 2) << "use " << uso;
        EXPECT_FALSE(fundo->isVisible());
        EXPECT_FALSE(fundo->carregado());
        EXPECT_FALSE(fundo->Timer1->isActive());
        EXPECT_EQ(fundo->lblNomeForm->text(), "");
        ProcessaEventos();
        EXPECT_TRUE(aberta.isNull()) << "the opened window is deleted";
    }
}

// While a window stays open behind the backdrop, the backdrop's picture of the main window follows
// it (its status-bar clock keeps moving): what changed under it shows within a second.
TEST_F(FundoEscuro, FundoAcompanhaAPrincipalEnquantoAJanelaEstaAberta)
{
    PrincipalDeTeste principal;
    QColor depois;
    RegistraJanela(QStringLiteral("frmTesteAtrasDoFundoDemorada"), [&](QWidget* pai) -> QWidget* {
        auto* janela = new JanelaAtrasDoFundo(pai);
        aberta = janela;
        QTimer::singleShot(100, &principal, [&] { principal.pinta(Qt::blue); });
        QTimer::singleShot(1400, janela, [&, janela] {
            depois = fundo->grab().toImage().pixelColor(fundo->rect().center());
            janela->reject();
        });
        return janela;
    });
    Executa([] { frmGray::AbreAtrasDoFundo(QStringLiteral("frmTesteAtrasDoFundoDemorada")); });
    EXPECT_NEAR(depois.blue(), 127, 2);
    EXPECT_NEAR(depois.red(), 0, 2);
}

// The window manager gave the focus to another window of the process (the launcher behind the
// program) as the window behind the backdrop closed: the keys go back to the main window.
TEST_F(FundoEscuro, TeclasVoltamAPrincipalQuandoOFundoFecha)
{
    PrincipalDeTeste principal;
    QWidget lancador;
    lancador.setGeometry(100, 100, 300, 200);
    lancador.show();
    RegistraJanela(QStringLiteral("frmTesteFocoNoLancador"), [&](QWidget* pai) -> QWidget* {
        auto* janela = new JanelaAtrasDoFundo(pai);
        aberta = janela;
        QTimer::singleShot(20, janela, [janela, &lancador] {
            janela->reject();
            lancador.activateWindow();
        });
        return janela;
    });
    Executa([] { frmGray::AbreAtrasDoFundo(QStringLiteral("frmTesteFocoNoLancador")); });
    EsperaAte([&] { return QApplication::activeWindow() == &principal; });
    EXPECT_EQ(QApplication::activeWindow(), &principal);
}

TEST_F(FundoEscuro, NomeFecharFechaNoPrimeiroTiqueSemAbrirNada)
{
    fundo->lblNomeForm->setText(QStringLiteral("Fechar"));
    Executa([this] { fundo->exec(); });
    EXPECT_EQ(abertura.vezes, 0);
    EXPECT_EQ(abertura.tiques, 1);
    EXPECT_EQ(qRound(fundo->windowOpacity() * 255), 10);
    EXPECT_FALSE(fundo->isVisible());
}

TEST_F(FundoEscuro, PedidoDeFecharSemFundoAbertoCarregaUmFundoOcultoQueSeDescarrega)
{
    frmGray::PedeFechamento();
    EXPECT_TRUE(fundo->carregado());
    EsperaAte([this] { return !fundo->carregado(); });
    EXPECT_FALSE(fundo->carregado());
    EXPECT_EQ(abertura.tiques, 1);
    EXPECT_FALSE(fundo->isVisible());
    EXPECT_FALSE(fundo->Timer1->isActive());
    EXPECT_EQ(fundo->lblNomeForm->text(), "");
}

TEST_F(FundoEscuro, NomeDeJanelaInexistenteFechaOFundo)
{
    Executa([] { frmGray::AbreAtrasDoFundo(QStringLiteral("frmQueNaoExiste")); });
    EXPECT_EQ(abertura.vezes, 0);
    EXPECT_EQ(abertura.tiques, 14);
    EXPECT_FALSE(fundo->isVisible());
    EXPECT_FALSE(fundo->carregado());
}
