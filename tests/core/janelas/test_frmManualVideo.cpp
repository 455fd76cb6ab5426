/*
 * Checks how a video subject leads to a local page and a web address, and how the window shows
 * both. The fixture writes the addresses to the ini file, Mostra opens the window modally for a
 * subject, and the recorder keeps what a click on the link would open. A subject can be known and
 * have an address, known with an empty one, or unknown.
 */
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/janelas/frmManualVideo.h"
#include "core/programa/AbreEndereco.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

class ManualVideo : public FormularioTeste {
protected:
    void SetUp() override
    {
        const QString ini = ArquivoQuillonIni();
        // Each address ends in its own key, so an expected address also proves which key was read.
        for (const char* chave : {"Video_SaldosContabeis", "Video_Sintegra", "Video_SpedContabil",
                                  "Video_PlanoDeContas"})
            GravaIni(QStringLiteral("ENDERECOS"), QString::fromLatin1(chave),
                     QStringLiteral("https://videos.example/") + QString::fromLatin1(chave), ini);
    }

    // Shows the window for the subject, as the callers do, and hands it over once active.
    void Mostra(const QString& assunto, const std::function<void(frmManualVideo&)>& acao)
    {
        frmManualVideo janela;
        janela.lblNomeVideo->setText(assunto);
        // Queued before exec() because exec() blocks: the action runs inside the dialog's loop,
        // and reject() then ends it.
        QTimer::singleShot(0, &janela, [&] {
            janela.activateWindow();
            QApplication::processEvents();
            acao(janela);
            janela.reject();
        });
        janela.exec();
    }

    GravadorEnderecos gravador;
};

} // namespace

TEST_F(ManualVideo, AssuntosQueDividemOMesmoVideo)
{
    const std::pair<const char*, const char*> iguais[] = {
        {"Historico padrao", "Saldos contabeis"},
        {"18 Livro Diario", "Sintegra"},
        {"23 Brevant", "Sped contabil"},
    };
    for (const auto& [um, outro] : iguais) {
        EXPECT_FALSE(EnderecoVideo(QString::fromLatin1(um)).isEmpty()) << um;
        EXPECT_EQ(EnderecoVideo(QString::fromLatin1(um)), EnderecoVideo(QString::fromLatin1(outro)))
            << um;
    }
    EXPECT_TRUE(AssuntoVideoConhecido(QStringLiteral("Lancamentos")));
    EXPECT_EQ(EnderecoVideo(QStringLiteral("Lancamentos")), "");
    // Case matters: with a small p this is not the known subject "Plano de contas".
    EXPECT_FALSE(AssuntoVideoConhecido(QStringLiteral("plano de contas")));
    EXPECT_EQ(EnderecoVideo(QStringLiteral("plano de contas")), "");
}

TEST_F(ManualVideo, MostraAPaginaLocalEOLinkQueAbreNoNavegador)
{
    Mostra(QStringLiteral("Plano de contas"), [](frmManualVideo& j) {
        EXPECT_EQ(j.wbsYouTube->source().toLocalFile(),
                  PaginaLocalVideo(QStringLiteral("Plano de contas")));
        EXPECT_TRUE(PaginaLocalVideo(QStringLiteral("Plano de contas"))
                        .endsWith(QStringLiteral("/Videos/Plano de contas.html")));
        EXPECT_EQ(j.lblLink->text(), "https://videos.example/Video_PlanoDeContas");
        QTest::mouseClick(j.lblLink, Qt::LeftButton);
    });
    EXPECT_EQ(gravador.abertos(),
              QList<QUrl>{QUrl(QStringLiteral("https://videos.example/Video_PlanoDeContas"))});
}

TEST_F(ManualVideo, LancamentosCarregaAPaginaComOLinkVazioEAssuntoDesconhecidoNada)
{
    Mostra(QStringLiteral("Lancamentos"), [](frmManualVideo& j) {
        EXPECT_EQ(j.wbsYouTube->source().toLocalFile(),
                  PaginaLocalVideo(QStringLiteral("Lancamentos")));
        // The page loads but the link is blank, so the click that follows must open nothing; the
        // recorder confirms it at the end.
        EXPECT_EQ(j.lblLink->text(), "");
        QTest::mouseClick(j.lblLink, Qt::LeftButton);
    });
    Mostra(QStringLiteral("plano de contas"), [](frmManualVideo& j) {
        EXPECT_TRUE(j.wbsYouTube->source().isEmpty());
        // An unknown subject leaves even the label untouched, which tells it apart from a known
        // one with an empty address.
        EXPECT_EQ(j.lblLink->text(), "Label2");
    });
    EXPECT_TRUE(gravador.abertos().isEmpty());
}
