#include "core/config/Pastas.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/RegistroJanelas.h"
#include "core/manutencao/CodigoAcessoManutencao.h"
#include "launcher/EncerramentoLancador.h"
#include "launcher/ImagensLancador.h"
#include "launcher/SomAbertura.h"
#include "launcher/frmFerramentaSeguranca.h"
#include "launcher/frmMnuQuillon.h"
#include "launcher/frmSobre.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/programs/ApoioPrincipal.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace launcher;

class JanelaLancador : public FormularioTeste {
protected:
    void SetUp() override
    {
        DefineProgramaAtual(Programa::Quillon);
        RegistraJanelasDoSistema();
    }
    void TearDown() override { DefineProgramaAtual(Programa::Brevant); }

    frmMnuQuillon* Abre()
    {
        auto* janela = qobject_cast<frmMnuQuillon*>(CriaJanela(QStringLiteral("frmMnuQuillon")));
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        ProcessaEventos();
        return janela;
    }

    static void Clica(QWidget* controle) { QTest::mouseClick(controle, Qt::LeftButton); }

    ProgramasSubstitutos programas;
};

TEST_F(JanelaLancador, FigurasIniciamOsProgramasEALancadorContinuaAberto)
{
    for (const QString& p :
         {QStringLiteral("Tervano"), QStringLiteral("Brevant"), QStringLiteral("Orlumo")})
        programas.instala(p);
    frmMnuQuillon* janela = Abre();
    Clica(janela->imgSS);
    EXPECT_TRUE(programas.iniciado(QStringLiteral("Tervano")));
    Clica(janela->imgLP);
    EXPECT_TRUE(programas.iniciado(QStringLiteral("Brevant")));
    // No company is kept by the general accounting program: the picture starts Orlumo.
    Clica(janela->imgCT);
    EXPECT_TRUE(programas.iniciado(QStringLiteral("Orlumo")));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(mensagens.textos().isEmpty());
    janela->close();
}

// The mouse passing over the pictures shows their tips beside them: the launcher keeps the
// size it was shown at.
TEST_F(JanelaLancador, DicasNaoMudamOTamanho)
{
    frmMnuQuillon* janela = Abre();
    const QSize tamanho = janela->size();
    for (ImagemClicavel* imagem : {janela->imgFolha, janela->imgBackup, janela->imgPDF}) {
        Q_EMIT imagem->passou();
        ProcessaEventos();
        EXPECT_TRUE(janela->txtDicas->isVisible());
        EXPECT_EQ(janela->size(), tamanho);
    }
    janela->close();
}

TEST_F(JanelaLancador, FadeChegaA250ESaidaGuardaACopiaDoDia)
{
    frmMnuQuillon* janela = Abre();
    QTRY_VERIFY_WITH_TIMEOUT(!janela->Timer1->isActive(), 5000);
    EXPECT_EQ(janela->opacidade(), 260);
    EXPECT_DOUBLE_EQ(janela->windowOpacity(), 250 / 255.0);
    janela->close();
    EXPECT_TRUE(QFile::exists(
        CaminhoDados(QStringLiteral("Backup/") + NomeCopiaDiaria(QDate::currentDate()))));
}

// The fade's alphas go 10, 20, ... 250; the 26th tick stops it and asks for the start sound
// once, which plays, or silently does not (no file, no audio device), and the window goes on.
TEST_F(JanelaLancador, FadeDeDezEmDezESomPedidoUmaVezDepoisDo26oTique)
{
    const QString embarcado = ArquivoSomAbertura();
    ASSERT_TRUE(QFile::exists(embarcado)) << "the build writes Intro2.wav beside the programs";
    for (const QString& arquivo : {embarcado, CaminhoDados(QStringLiteral("Intro2.wav"))}) {
        SCOPED_TRACE(arquivo.toStdString());
        auto* janela = qobject_cast<frmMnuQuillon*>(CriaJanela(QStringLiteral("frmMnuQuillon")));
        janela->Timer1->stop();
        QStringList pedidos;
        janela->arquivoSom = arquivo;
        janela->tocaSom = [&pedidos](const QString& a) {
            pedidos << a;
            TocaSom(a);
        };
        EXPECT_EQ(janela->windowOpacity(), 0.0);
        QList<int> alfas;
        for (int tique = 1; tique <= 25; ++tique) {
            janela->Timer1Timer();
            alfas << qRound(janela->windowOpacity() * 255);
        }
        QList<int> esperados;
        for (int alfa = 10; alfa <= 250; alfa += 10)
            esperados << alfa;
        EXPECT_EQ(alfas, esperados);
        EXPECT_TRUE(pedidos.isEmpty());
        janela->Timer1->start();
        janela->Timer1Timer();
        EXPECT_FALSE(janela->Timer1->isActive());
        EXPECT_EQ(pedidos, QStringList{arquivo});
        janela->Timer1Timer();
        EXPECT_EQ(pedidos.size(), 1) << "once per run";
        EXPECT_EQ(qRound(janela->windowOpacity() * 255), 250);
        ProcessaEventos();
        EXPECT_TRUE(mensagens.textos().isEmpty());
        janela->close();
        delete janela;
    }
}

// Every picture of the window is the suite's own, the programs' at one size and the utilities'
// at another; the background covers the whole client area under the other controls, and the
// pointer over a program's picture shows its highlighted twin and turns its caption green.
TEST_F(JanelaLancador, ImagensDoLancadorEmDoisTamanhosSobreOFundo)
{
    frmMnuQuillon* janela = Abre();
    const int programa = TwipsEmPixels(LadoProgramaTwips, janela);
    const int utilitario = TwipsEmPixels(LadoUtilitarioTwips, janela);
    const int botao = TwipsEmPixels(LadoBotaoTwips, janela);
    for (ImagemClicavel* i : {janela->imgSS, janela->imgLP, janela->imgCT})
        EXPECT_EQ(i->pixmap().size(), QSize(programa, programa)) << i->objectName().toStdString();
    for (ImagemClicavel* i :
         {janela->imgFolha, janela->imgReatualiza, janela->imgBackup, janela->imgNuvem,
          janela->imgSuporte, janela->imgManuaisYouTube, janela->imgPDF, janela->imgAtualizaFolha,
          janela->imgFacebook, janela->imgYouTube})
        EXPECT_EQ(i->pixmap().size(), QSize(utilitario, utilitario))
            << i->objectName().toStdString();
    for (ImagemClicavel* i : {janela->imgAbout, janela->imgAboutFocus, janela->imgMin,
                              janela->imgMinFocus, janela->imgClose, janela->imgCloseFocus}) {
        EXPECT_EQ(i->pixmap().size(), QSize(botao, botao)) << i->objectName().toStdString();
        EXPECT_EQ(i->pos().y(), TwipsEmPixels(360, janela));
    }
    EXPECT_EQ(janela->imgAboutFocus->pos(), janela->imgAbout->pos());
    EXPECT_EQ(janela->size(), QSize(TwipsEmPixels(10935, janela), TwipsEmPixels(8460, janela)));
    EXPECT_EQ(janela->img1024->geometry(), janela->rect());
    EXPECT_FALSE(janela->img1024->pixmap().isNull());
    EXPECT_EQ(janela->childAt(5, 5), nullptr) << "presses on the background reach the window";

    const QImage simples = janela->imgLP->pixmap().toImage();
    Q_EMIT janela->imgLP->passou();
    EXPECT_TRUE(janela->imgLP->destacada());
    EXPECT_NE(janela->imgLP->pixmap().toImage(), simples);
    EXPECT_TRUE(janela->lblLP->styleSheet().contains(CorDestaque));
    QMouseEvent sobreOFundo(QEvent::MouseMove, QPointF(5, 300), QPointF(5, 300), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(janela, &sobreOFundo);
    EXPECT_FALSE(janela->imgLP->destacada());
    EXPECT_EQ(janela->imgLP->pixmap().toImage(), simples);
    EXPECT_TRUE(janela->lblLP->styleSheet().contains(CorRepouso));
    janela->close();
}

TEST_F(JanelaLancador, LogoDoSobreAbreAFerramentaQueSoAbreComOCodigo)
{
    ASSERT_TRUE(GravaCodigoAcessoManutencao(QStringLiteral("Cod12345")));
    frmSobre sobre;
    bool liberada = false;
    bool escondidaAntes = false;
    bool mesmoTamanho = false;
    AtendeModais atende([&](QWidget* modal) {
        auto* ferramenta = qobject_cast<frmFerramentaSeguranca*>(modal);
        ASSERT_NE(ferramenta, nullptr);
        escondidaAntes = !ferramenta->cmdReatualizarScript->isVisibleTo(ferramenta);
        const QSize tamanho = ferramenta->size();
        ferramenta->txtSenha->setText(QStringLiteral("cod12345"));
        ferramenta->cmdOkSenha->click();
        const bool comCaixaErrada = ferramenta->cmdReatualizarScript->isVisibleTo(ferramenta);
        ferramenta->txtSenha->setText(QStringLiteral("Cod12345"));
        ferramenta->cmdOkSenha->click();
        liberada = !comCaixaErrada && ferramenta->cmdReatualizarScript->isVisibleTo(ferramenta);
        QApplication::processEvents();
        // The tools take the password's place: the window keeps the size it was shown at.
        mesmoTamanho = ferramenta->size() == tamanho &&
                       ferramenta->fraControles->isVisibleTo(ferramenta) &&
                       !ferramenta->fraSenha->isVisibleTo(ferramenta);
        ferramenta->reject();
    });
    sobre.show();
    ProcessaEventos();
    QTest::mouseDClick(sobre.imgLogo, Qt::LeftButton);
    EXPECT_EQ(atende.atendidas(), QStringList({QStringLiteral("frmFerramentaSeguranca")}));
    EXPECT_TRUE(escondidaAntes);
    EXPECT_TRUE(liberada);
    EXPECT_TRUE(mesmoTamanho);
    EXPECT_TRUE(sobre.lblVersao->text().startsWith(QStringLiteral("Versão ")));
}

TEST_F(JanelaLancador, BackupOnLineMostraSoAParteDeEnvio)
{
    frmMnuQuillon* janela = Abre();
    bool soEnvio = false;
    AtendeModais atende([&](QWidget* modal) {
        auto* local = modal->findChild<QWidget*>(QStringLiteral("fraBackupLocal"));
        auto* envio = modal->findChild<QWidget*>(QStringLiteral("Frame2"));
        soEnvio = local && envio && !local->isVisibleTo(modal) && envio->isVisibleTo(modal);
        static_cast<QDialog*>(modal)->reject();
    });
    Clica(janela->imgNuvem);
    EXPECT_EQ(atende.atendidas(), QStringList({QStringLiteral("frmGerarBackupMdb")}));
    EXPECT_TRUE(soEnvio);
    janela->close();
}

} // namespace
