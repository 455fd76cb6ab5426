#include "core/backup/CopiasDiarias.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/RegistroJanelas.h"
#include "core/manutencao/CodigoAcessoManutencao.h"
#include "core/programa/AbreEndereco.h"
#include "launcher/EncerramentoLancador.h"
#include "launcher/ImagensLancador.h"
#include "launcher/SomAbertura.h"
#include "launcher/frmFerramentaSeguranca.h"
#include "launcher/frmMnuQuillon.h"
#include "launcher/frmSobre.h"
#include "launcher/frmSuporte.h"
#include "tests/apoio/Espera.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/LinhasDaCopia.h"
#include "tests/apoio/Teclado.h"
#include "tests/programs/ApoioPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace launcher;
using namespace Qt::StringLiterals;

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

// The programs' pictures are buttons of the keyboard: Tab reaches them, Enter starts the
// program.
TEST_F(JanelaLancador, FigurasDosProgramasPeloTeclado)
{
    for (const QString& p : {QStringLiteral("Tervano"), QStringLiteral("Brevant")})
        programas.instala(p);
    frmMnuQuillon* janela = Abre();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    ASSERT_TRUE(QTest::qWaitFor([] { return teclado::Foco() != nullptr; }, 5000))
        << "a control of the launcher with the focus";
    teclado::TabAte(QStringLiteral("imgSS"));
    ASSERT_EQ(teclado::NomeFoco(), QStringLiteral("imgSS"));
    EXPECT_TRUE(janela->imgSS->destacada()) << "reached by Tab, it shows as under the pointer";
    teclado::Tecla(Qt::Key_Return);
    EXPECT_TRUE(programas.iniciado(QStringLiteral("Tervano")));
    teclado::TabAte(QStringLiteral("imgLP"));
    teclado::Tecla(Qt::Key_Space);
    EXPECT_TRUE(programas.iniciado(QStringLiteral("Brevant")));
    janela->close();
}

// Whether the control shows that it holds the focus: its picture with the focus differs from its
// picture once the focus went elsewhere.
bool FocoVisivel(QWidget* controle, QWidget* outro)
{
    const QImage comFoco = controle->grab().toImage();
    outro->setFocus(Qt::TabFocusReason);
    teclado::Assenta();
    const bool visto = controle->grab().toImage() != comFoco;
    controle->setFocus(Qt::TabFocusReason);
    teclado::Assenta();
    return visto;
}

// Every action of the launcher by the keys: Tab reaches each picture that acts, which shows the
// focus, its caption's access key takes the focus to it, and Enter or the space bar presses it
// (a window of the launcher opens, or the page is handed to the browser); in the support
// window Tab reaches every link and its close button, and Enter opens the link's page.
TEST_F(JanelaLancador, CadaAcaoPeloTeclado)
{
    const struct {
        QString controle;
        Qt::Key letra; // the caption's access key; 0 for none
        Qt::Key tecla;
        QString abre; // the modal window it opens; empty: a page
    } casos[] = {
        {u"imgBackup"_s, Qt::Key_K, Qt::Key_Return, u"frmBackupEscolha"_s},
        {u"imgNuvem"_s, Qt::Key_O, Qt::Key_Space, u"frmGerarBackupMdb"_s},
        {u"imgSuporte"_s, Qt::Key_S, Qt::Key_Return, u"frmSuporte"_s},
        {u"imgManuaisYouTube"_s, Qt::Key_M, Qt::Key_Space, {}},
        {u"imgFacebook"_s, Qt::Key_P, Qt::Key_Return, {}},
        {u"imgYouTube"_s, Qt::Key_Y, Qt::Key_Return, {}},
        {u"imgAbout"_s, Qt::Key(0), Qt::Key_Return, u"frmSobre"_s},
    };
    for (const QString& chave : {u"Canal"_s, u"CanalVideos"_s, u"PaginaSocial"_s, u"SiteFolha"_s})
        ASSERT_TRUE(GravaIni(u"ENDERECOS"_s, chave, u"https://exemplo.com.br/"_s + chave,
                             ArquivoQuillonIni()));
    frmMnuQuillon* janela = Abre();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    ASSERT_TRUE(QTest::qWaitFor([] { return teclado::Foco() != nullptr; }, 5000));
    // Tab once round the window: every acting picture is a stop.
    QSet<QString> paradas;
    for (int i = 0; i < 60; ++i) {
        paradas << teclado::NomeFoco();
        teclado::Tecla(Qt::Key_Tab);
    }
    for (const QString& nome :
         {u"imgLP"_s, u"imgSS"_s, u"imgCT"_s, u"imgFolha"_s, u"imgReatualiza"_s, u"imgBackup"_s,
          u"imgNuvem"_s, u"imgSuporte"_s, u"imgManuaisYouTube"_s, u"imgPDF"_s, u"imgFacebook"_s,
          u"imgYouTube"_s, u"imgAbout"_s, u"imgMin"_s, u"imgClose"_s})
        EXPECT_TRUE(paradas.contains(nome)) << nome.toStdString() << " is no Tab stop";
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.controle.toStdString());
        GravadorEnderecos enderecos;
        teclado::Reativa(janela);
        if (caso.letra != 0) {
            janela->imgLP->setFocus(Qt::TabFocusReason);
            teclado::Tecla(caso.letra, Qt::AltModifier);
            EXPECT_EQ(teclado::NomeFoco(), caso.controle) << "after its caption's access key";
        }
        teclado::TabAte(caso.controle, 60);
        EXPECT_TRUE(FocoVisivel(teclado::Foco(), janela->imgLP));
        QStringList links;
        AtendeModais atende([&](QWidget* modal) {
            if (modal->objectName() == u"frmSuporte"_s) {
                auto* suporte = static_cast<frmSuporte*>(modal);
                const QList<QWidget*> esperados = {
                    suporte->lblSuporteVarnel, suporte->lblSuporteFolha, suporte->lblManuaisVideos,
                    suporte->lblContabilFiscal, suporte->imgClose};
                for (QWidget* esperado : esperados) {
                    teclado::TabAte(esperado->objectName(), 12);
                    if (esperado != suporte->imgClose) {
                        EXPECT_TRUE(FocoVisivel(esperado, suporte->imgClose))
                            << esperado->objectName().toStdString();
                    }
                }
                teclado::TabAte(u"lblSuporteFolha"_s, 12);
                teclado::Tecla(Qt::Key_Return);
                links << enderecos.abertos().value(0).toString();
                teclado::TabAte(u"imgClose"_s, 12);
                teclado::Tecla(Qt::Key_Space);
                EXPECT_FALSE(modal->isVisible()) << "the close button by the space bar";
            }
            modal->close();
        });
        teclado::Tecla(caso.tecla);
        ProcessaEventos();
        if (caso.abre.isEmpty()) {
            EXPECT_EQ(enderecos.abertos().size(), 1);
            EXPECT_TRUE(atende.atendidas().isEmpty());
        } else {
            EXPECT_EQ(atende.atendidas(), QStringList{caso.abre});
        }
        if (caso.abre == u"frmSuporte"_s) {
            EXPECT_EQ(links, QStringList{u"https://exemplo.com.br/SiteFolha"_s})
                << "Enter on a link opens its page";
        }
    }
    janela->close();
}

// A click on the close button's plain picture, with no pointer move that swapped it for its
// highlighted twin (the pointer came back while another program had the screen), closes.
TEST_F(JanelaLancador, BotaoFecharAtendeAoPrimeiroClique)
{
    frmMnuQuillon* janela = Abre();
    QPointer<frmMnuQuillon> aberta(janela);
    ASSERT_TRUE(janela->imgClose->isVisible());
    QTest::mousePress(janela->imgClose, Qt::LeftButton);
    QTest::mouseRelease(janela->imgClose, Qt::LeftButton);
    ProcessaEventos();
    EXPECT_TRUE(!aberta || !aberta->isVisible());
}

// Each activation centres the launcher on its screen, frame included, also after it was dragged
// and a window of its own closed over it.
TEST_F(JanelaLancador, CentradoDeNovoAoVoltarDeUmaJanelaSua)
{
    frmMnuQuillon* janela = Abre();
    const QRect livre = janela->screen()->availableGeometry();
    const QPoint centro =
        livre.topLeft() + PosicaoNaPrincipal(livre.size(), janela->frameGeometry().size(), 0);
    ASSERT_TRUE(Chega([&] { return janela->frameGeometry().topLeft(); }, centro, 2000))
        << "the launcher centred as it opens";
    janela->move(livre.topLeft() + QPoint(3, 4));
    ProcessaEventos();
    AtendeModais atende([](QWidget* modal) { modal->close(); });
    Q_EMIT janela->imgAboutFocus->clicado();
    ASSERT_EQ(atende.atendidas(), QStringList{QStringLiteral("frmSobre")});
    teclado::Reativa(janela);
    EXPECT_TRUE(Chega([&] { return janela->frameGeometry().topLeft(); }, centro, 2000))
        << "the launcher centred again once the about box closed";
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela->Timer1->isActive(); }, 5000))
        << "the fade ended";
    EXPECT_EQ(janela->opacidade(), 260);
    EXPECT_DOUBLE_EQ(janela->windowOpacity(), 250 / 255.0);
    janela->close();
    EXPECT_TRUE(QFile::exists(
        CaminhoDados(QStringLiteral("Backup/") + NomeCopiaDiaria(QDate::currentDate()))));
}

// A close whose database holds fewer entries than the day's copy keeps that copy and says so in
// its box: which copy, why, and where the new one went.
TEST_F(JanelaLancador, SaidaComMenosLancamentosDizQueACopiaDoDiaFicou)
{
    PoeLinhasDoUsuario(ConexaoBanco, 30, 0);
    const QString primeira =
        CaminhoDados(QStringLiteral("Backup/") + NomeCopiaDiaria(QDate::currentDate()));
    Abre()->close();
    ASSERT_EQ(LinhasDaCopia(primeira).lancamentos, 30);
    const QByteArray soma = Sha256(primeira);
    EXPECT_TRUE(mensagens.textos().isEmpty());

    ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM lancamentos"));
    Abre()->close();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_EQ(mensagens.mostradas()[0].icone, IconeMensagem::Exclamacao);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(
        QStringLiteral("A cópia diária de hoje, %1, foi mantida como estava, porque o banco de "
                       "dados atual tem 0 lançamentos, e a cópia de hoje 30 lançamentos. A cópia "
                       "do banco de dados atual foi gravada à parte, em ")
            .arg(QDir::toNativeSeparators(primeira))))
        << mensagens.textos()[0].toStdString();
    EXPECT_EQ(Sha256(primeira), soma);
    EXPECT_EQ(LinhasDaCopia(primeira).lancamentos, 30);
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

// The opacity the window system holds for a window, 0 to 255: the _NET_WM_WINDOW_OPACITY that
// compositors read, asked of the X server by another client; -1 without it.
int OpacidadeNoServidorX(const QWidget* janela)
{
    QProcess xprop;
    xprop.start(u"xprop"_s, {u"-id"_s, QString::number(janela->winId()), u"-notype"_s,
                             u"_NET_WM_WINDOW_OPACITY"_s});
    if (!xprop.waitForFinished(10000))
        return -1;
    const QString saida = QString::fromLatin1(xprop.readAllStandardOutput());
    bool ok = false;
    const qulonglong valor = saida.section(u'=', 1).trimmed().toULongLong(&ok);
    return ok ? int(qRound64(valor * 255.0 / 0xffffffffULL)) : -1;
}

// Shown on a real screen under a window manager, the window's fade reaches the window system
// step by step: each alpha, read back from the X server, from 0 to 250, and the whole fade
// before the start-up's work goes on.
TEST_F(JanelaLancador, FadeChegaAoSistemaDeJanelasPassoAPasso)
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "reads the opacity from the X server: run on an X screen (ctest's "
                        "lancador_na_tela, scripts/tela-x.sh)";
    if (QStandardPaths::findExecutable(u"xprop"_s).isEmpty())
        GTEST_SKIP() << "xprop is not installed";
    auto* janela = qobject_cast<frmMnuQuillon*>(CriaJanela(QStringLiteral("frmMnuQuillon")));
    janela->tocaSom = [](const QString&) {};
    janela->show();
    janela->Timer1->stop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela));
    EXPECT_EQ(OpacidadeNoServidorX(janela), 0);
    QList<int> lidas;
    QList<int> esperadas;
    for (int alfa = 10; alfa <= 250; alfa += 10) {
        // Read at once: the tick itself hands the alpha to the window system.
        janela->Timer1Timer();
        lidas << OpacidadeNoServidorX(janela);
        esperadas << alfa;
    }
    EXPECT_EQ(lidas, esperadas);
    janela->close();
    delete janela;

    // As the start-up shows it: its own timer runs the fade to its end before the work that
    // holds the window's events (the network check, the database) begins.
    janela = qobject_cast<frmMnuQuillon*>(CriaJanela(QStringLiteral("frmMnuQuillon")));
    janela->tocaSom = [](const QString&) {};
    janela->show();
    janela->aguardaFade();
    EXPECT_EQ(OpacidadeNoServidorX(janela), 250);
    janela->close();
    delete janela;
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

// The hidden program tree's Enter starts the program and, unlike the pictures, ends the window;
// a program that is not there leaves it open.
TEST_F(JanelaLancador, ArvoreIniciaOProgramaEFechaAJanela)
{
    programas.instala(u"Tervano"_s);
    QPointer<frmMnuQuillon> janela = Abre();
    janela->acaoMenu(u"SisCont"_s);
    EXPECT_TRUE(janela->isVisible()) << "no Orlumo installed: nothing started";
    janela->acaoMenu(u"SisSS"_s);
    EXPECT_TRUE(programas.iniciado(u"Tervano"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela || !janela->isVisible(); }, 5000))
        << "the launcher closed once Tervano started";
}

// The first payroll's folder decides which payroll starts: present without its program, the
// download is offered though the other payroll is installed; absent, the other one starts.
TEST_F(JanelaLancador, FolhaDaPastaDaPrimeiraOuOfertaDeDownload)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString folha10 = raiz.filePath(u"PAGRIX10/PAGRIX10.EXE"_s);
    ASSERT_TRUE(QDir(raiz.path()).mkpath(u"PAGRIX10"_s));
    QFile script(folha10);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch \"$0.iniciado\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(GravaIni(u"PROGRAMAS"_s, u"Folha"_s, raiz.filePath(u"PAGRIX/PAGRIX.EXE"_s),
                         ArquivoQuillonIni()));
    ASSERT_TRUE(GravaIni(u"PROGRAMAS"_s, u"Folha10"_s, folha10, ArquivoQuillonIni()));
    const auto iniciada = [&] {
        QTest::qWait(300);
        return QFile::exists(folha10 + u".iniciado"_s);
    };
    frmMnuQuillon* janela = Abre();

    ASSERT_TRUE(QDir(raiz.path()).mkpath(u"PAGRIX"_s));
    mensagens.responde(RespostaMensagem::Nao);
    Clica(janela->imgFolha);
    EXPECT_EQ(mensagens.textos(),
              QStringList{u"O Varnel será fechado para executar o download do módulo Folha de "
                          u"Pagamento.\rDeseja fazer o download agora?"_s});
    EXPECT_FALSE(iniciada());
    EXPECT_TRUE(janela->isVisible()) << "No leaves everything as it was";

    ASSERT_TRUE(QDir(raiz.path()).rmdir(u"PAGRIX"_s));
    Clica(janela->imgFolha);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folha10 + u".iniciado"_s); }, 10000))
        << "the other payroll started";
    EXPECT_EQ(mensagens.textos().size(), 1) << "no offer once a payroll started";
    janela->close();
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
