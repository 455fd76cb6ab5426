/*
 * Checks that choosing an option in the portal window shows its address and opens it, that the
 * button opens it again, and which addresses AbreEndereco accepts. Addresses come from the ini
 * file and the global EnderecoSite, and can differ by the current program, so the tests set these
 * up before a window is built and the fixture restores the site and program afterwards. A recorder
 * collects the opened addresses for comparison.
 */
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/janelas/frmPortalWeb.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/FormularioTeste.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class PortalWeb : public FormularioTeste {
protected:
    void SetUp() override
    {
        // Both are process-wide, and the tests change them; TearDown needs these copies so that
        // later tests start from the same state.
        programaAnterior_ = ProgramaAtual();
        siteAnterior_ = EnderecoSite;
        EnderecoSite = QStringLiteral("https://fabricante.example/");
        const QString ini = ArquivoQuillonIni();
        const auto grava = [&](const char* chave, const char* valor) {
            GravaIni(QStringLiteral("ENDERECOS"), QString::fromLatin1(chave),
                     QString::fromLatin1(valor), ini);
        };
        grava("PaginaSocial", "https://social.example/fabricante");
        grava("Canal", "https://videos.example/fabricante");
        grava("CanalVideos", "https://videos.example/fabricante/videos");
        grava("PortalNFe", "https://nfe.example");
        grava("PortalNFe_Conteudo", "codigo42");
    }
    void TearDown() override
    {
        DefineProgramaAtual(programaAnterior_);
        EnderecoSite = siteAnterior_;
    }

    GravadorEnderecos gravador;

private:
    Programa programaAnterior_ = Programa::Quillon;
    QString siteAnterior_;
};

struct CasoPagina {
    Programa programa;
    // Object name of the radio button, looked up with Filho.
    const char* opcao;
    const char* endereco;
};

} // namespace

TEST_F(PortalWeb, CadaOpcaoAbreSuaPaginaNoNavegadorEMostraOEndereco)
{
    // The same option can lead elsewhere by program: optYouTube gives the Canal address for
    // Tervano and Orlumo but CanalVideos for Brevant.
    const CasoPagina casos[] = {
        {Programa::Tervano, "optNfe",
         "https://nfe.example/portal/consulta.aspx?tipoConsulta=completa&tipoConteudo=codigo42"},
        {Programa::Tervano, "optFacebook", "https://social.example/fabricante"},
        {Programa::Tervano, "optSuporte", "https://fabricante.example/faleconosco.asp"},
        {Programa::Tervano, "optYouTube", "https://videos.example/fabricante"},
        {Programa::Orlumo, "optYouTube", "https://videos.example/fabricante"},
        {Programa::Brevant, "optYouTube", "https://videos.example/fabricante/videos"},
        {Programa::Brevant, "optNfe",
         "https://nfe.example/portal/consulta.aspx?tipoConsulta=completa&tipoConteudo=codigo42"},
    };
    for (const CasoPagina& caso : casos) {
        DefineProgramaAtual(caso.programa);
        // A new recorder per case starts empty, so the lists below count this case's openings
        // alone.
        GravadorEnderecos abertos;
        frmPortalWeb portal;
        // Checking the option is enough to open the page; no click on the button is needed.
        Filho<QRadioButton>(&portal, QString::fromLatin1(caso.opcao))->setChecked(true);
        const QString esperado = QString::fromLatin1(caso.endereco);
        SCOPED_TRACE(NomePrograma(caso.programa).toStdString() + " " + caso.opcao);
        EXPECT_EQ(portal.lblSite->text(), esperado);
        EXPECT_EQ(abertos.abertos(), QList<QUrl>{QUrl(esperado)});

        // "Ir ao Site" opens the page shown again.
        QTest::mouseClick(portal.cmdAbrirSite, Qt::LeftButton);
        EXPECT_EQ(abertos.abertos(), QList<QUrl>({QUrl(esperado), QUrl(esperado)}));
    }
}

TEST_F(PortalWeb, OrlumoNaoTemAPaginaDaNFe)
{
    DefineProgramaAtual(Programa::Orlumo);
    frmPortalWeb orlumo;
    EXPECT_TRUE(orlumo.optNfe->isHidden());
    DefineProgramaAtual(Programa::Tervano);
    frmPortalWeb tervano;
    EXPECT_FALSE(tervano.optNfe->isHidden());
    EXPECT_EQ(tervano.windowTitle(), "Varnel - Social");
    EXPECT_EQ(tervano.lblSite->text(), "Site");
}

TEST_F(PortalWeb, PaginaSemEnderecoNaoAbreNada)
{
    DefineProgramaAtual(Programa::Tervano);
    // With no site, the support address becomes empty as a whole; "faleconosco.asp" is not left
    // standing alone.
    EnderecoSite.clear();
    frmPortalWeb portal;
    portal.optSuporte->setChecked(true);
    EXPECT_EQ(portal.lblSite->text(), "");
    QTest::mouseClick(portal.cmdAbrirSite, Qt::LeftButton);
    EXPECT_TRUE(gravador.abertos().isEmpty());
}

TEST(AbreEndereco, AbreSoEnderecosDaWebEArquivosPeloSeuCaminho)
{
    GravadorEnderecos gravador;
    EXPECT_TRUE(AbreEndereco(QStringLiteral(" www.site.example/pagina ")));
    EXPECT_FALSE(AbreEndereco(QString()));
    EXPECT_FALSE(AbreEndereco(QStringLiteral("ftp://site.example/arquivo")));
    // A local path is refused here, while AbreArquivo accepts one.
    EXPECT_FALSE(AbreEndereco(QStringLiteral("/tmp/programa")));
    EXPECT_TRUE(AbreArquivo(QStringLiteral("/tmp/relatorio.pdf")));
    EXPECT_EQ(gravador.abertos(),
              QList<QUrl>({QUrl(QStringLiteral("http://www.site.example/pagina")),
                           QUrl::fromLocalFile(QStringLiteral("/tmp/relatorio.pdf"))}));
}
