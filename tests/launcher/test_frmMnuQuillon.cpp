#include "core/config/Pastas.h"
#include "core/interface/RegistroJanelas.h"
#include "core/manutencao/CodigoAcessoManutencao.h"
#include "launcher/EncerramentoLancador.h"
#include "launcher/frmFerramentaSeguranca.h"
#include "launcher/frmMnuQuillon.h"
#include "launcher/frmSobre.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/programs/ApoioPrincipal.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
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
