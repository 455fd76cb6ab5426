/*
 * Checks the splash window and the about window: their texts, the version they show and the site a
 * click opens. The fixture fixes the application version and the site, and restores both
 * afterwards. The splash's version label starts at 1.0.0 and gets the application's number from
 * carrega(), so the load must come before that check.
 */
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/janelas/frmSplash.h"
#include "core/janelas/frmSplash1.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/programa/VersaoPrograma.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class SobreESplash : public FormularioTeste {
protected:
    void SetUp() override
    {
        versaoAnterior_ = QCoreApplication::applicationVersion();
        siteAnterior_ = EnderecoSite;
        QCoreApplication::setApplicationVersion(QStringLiteral("2.4.17"));
        EnderecoSite = QStringLiteral("https://fabricante.example");
        GravaIni(QStringLiteral("ENDERECOS"), QStringLiteral("SiteSuite"),
                 QStringLiteral("www.suite.example"), ArquivoQuillonIni());
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationVersion(versaoAnterior_);
        EnderecoSite = siteAnterior_;
    }

    GravadorEnderecos gravador;

private:
    QString versaoAnterior_;
    QString siteAnterior_;
};

TEST_F(SobreESplash, SplashDoTervanoPausaAoCarregar)
{
    DefineProgramaAtual(Programa::Tervano);
    frmSplash splash;
    QElapsedTimer relogio;
    relogio.start();
    // Blocks for at least PausaSplashMs under Tervano, so the elapsed time is read right after it
    // returns.
    splash.carrega();
    EXPECT_GE(relogio.elapsed(), qint64(PausaSplashMs));
    EXPECT_EQ(splash.lblVersao->text(), "Versão 2.4.17");
    // The program is global and this fixture's TearDown does not reset it, so the test sets it to
    // Quillon itself.
    DefineProgramaAtual(Programa::Quillon);
}

} // namespace

TEST(TextoVersao, NumerosSemZerosAEsquerda)
{
    // Each part is read as a number, so "017" becomes 17; missing parts count as 0, which turns
    // "3.1" into 3.1.0 and an empty text into 0.0.0.
    const std::pair<const char*, const char*> casos[] = {
        {"1.0.0", "Versão 1.0.0"}, {"2.4.17", "Versão 2.4.17"}, {"02.04.017", "Versão 2.4.17"},
        {"3.1", "Versão 3.1.0"},   {"", "Versão 0.0.0"},
    };
    for (const auto& [versao, texto] : casos)
        EXPECT_EQ(TextoVersao(QString::fromLatin1(versao)), QString::fromUtf8(texto)) << versao;
}

TEST_F(SobreESplash, SobreMostraOsTextosDoProgramaEAbreOSiteDoFabricante)
{
    frmSplash1 sobre;
    EXPECT_EQ(sobre.windowTitle(), "");
    EXPECT_EQ(Filho<QLabel>(&sobre, "lblInfo1")->text(),
              "Varnel - Sistema Contábil Fiscal Integrado");
    EXPECT_EQ(Filho<QLabel>(&sobre, "lblInfo2")->text(), "Website:");
    // The label shows the SiteSuite entry, yet a click on it opens EnderecoSite, as the last check
    // proves.
    EXPECT_EQ(Filho<QLabel>(&sobre, "lblInfo3")->text(), "www.suite.example");
    EXPECT_EQ(Filho<QPushButton>(&sobre, "cmdFechar")->text(), "&Fechar");

    QString versaoMostrada;
    bool fechouPelaJanela = false;
    // Runs inside exec(); the results are kept in locals because the window is closed again by the
    // time exec() returns.
    QTimer::singleShot(0, &sobre, [&] {
        sobre.activateWindow();
        QApplication::processEvents();
        versaoMostrada = sobre.lblVersao->text();
        QTest::mouseClick(sobre.lblInfo3, Qt::LeftButton);
        // The window's own close button behaves as "&Fechar".
        sobre.close();
        fechouPelaJanela = !sobre.isVisible();
    });
    sobre.exec();
    EXPECT_EQ(versaoMostrada, "Versão 2.4.17");
    EXPECT_TRUE(fechouPelaJanela);
    EXPECT_EQ(gravador.abertos(), QList<QUrl>{QUrl(QStringLiteral("https://fabricante.example"))});
}

TEST_F(SobreESplash, SplashCarregadoMostraAVersaoESuaBarraOculta)
{
    frmSplash splash;
    EXPECT_EQ(splash.windowTitle(), "Quillon - Iniciando sistema");
    EXPECT_EQ(splash.lblVersao->text(), "Versão 1.0.0");
    splash.carrega();
    EXPECT_EQ(splash.lblVersao->text(), "Versão 2.4.17");
    EXPECT_EQ(splash.lblStatus->text(), "Barra de progresso");
    // isHidden() tells that the bar itself is hidden; isVisible() would be false anyway, as the
    // splash is not shown.
    EXPECT_TRUE(splash.prbProgresso->isHidden());
    EXPECT_FALSE(splash.isVisible());
}
