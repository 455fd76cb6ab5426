#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/interface/RegistroJanelas.h"
#include "core/manutencao/CodigoAcessoManutencao.h"
#include "core/manutencao/frmFerramentasAdm.h"
#include "tests/apoio/FormularioTeste.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Codigo = QStringLiteral("Ab3dE7gh");

QString Guardado()
{
    return LeIni(QStringLiteral("MANUTENCAO"), QStringLiteral("CodigoAcesso"), ArquivoQuillonIni());
}

using CodigoAcesso = FormularioTeste;

TEST_F(CodigoAcesso, SemConfiguracaoNenhumCodigoServe)
{
    EXPECT_FALSE(ConfereCodigoAcessoManutencao(Codigo));
    EXPECT_FALSE(ConfereCodigoAcessoManutencao(QString()));
}

TEST_F(CodigoAcesso, SoOCodigoExatoServeEFicaSoOHash)
{
    ASSERT_TRUE(GravaCodigoAcessoManutencao(Codigo));
    EXPECT_TRUE(Guardado().startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(Guardado().contains(Codigo));
    EXPECT_TRUE(ConfereCodigoAcessoManutencao(Codigo));
    for (const QString& errado : {QStringLiteral("ab3de7gh"), QStringLiteral("AB3DE7GH"),
                                  QStringLiteral("Ab3dE7g"), QString()})
        EXPECT_FALSE(ConfereCodigoAcessoManutencao(errado)) << errado.toStdString();
}

TEST_F(CodigoAcesso, CodigoEmClaroNaConfiguracaoNaoServe)
{
    GravaIni(QStringLiteral("MANUTENCAO"), QStringLiteral("CodigoAcesso"), Codigo,
             ArquivoQuillonIni());
    EXPECT_FALSE(ConfereCodigoAcessoManutencao(Codigo));
}

TEST_F(CodigoAcesso, InstalacaoDefineOCodigoUmaVez)
{
    ASSERT_TRUE(GravaCodigoAcessoManutencao(QStringLiteral("antigo12")));
    const QString instalacao = CaminhoDados(QStringLiteral("instalacao.ini"));
    GravaIni(QStringLiteral("INSTALACAO"), QStringLiteral("CodigoManutencao"), Codigo, instalacao);

    EXPECT_TRUE(ConfereCodigoAcessoManutencao(Codigo));
    EXPECT_FALSE(ConfereCodigoAcessoManutencao(QStringLiteral("antigo12")));
    EXPECT_EQ(LeIni(QStringLiteral("INSTALACAO"), QStringLiteral("CodigoManutencao"), instalacao),
              QString());
    EXPECT_TRUE(ConfereCodigoAcessoManutencao(Codigo));
}

TEST_F(CodigoAcesso, FerramentasAparecemComOCodigoCertoESomemComOErrado)
{
    ASSERT_TRUE(GravaCodigoAcessoManutencao(Codigo));
    frmFerramentasAdm form;
    form.show();
    ProcessaEventos();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ferramentas Administrativas"));
    auto* ferramentas = Filho<QGroupBox>(&form, QStringLiteral("fraFerramentas"));
    auto* senha = Filho<QLineEdit>(&form, QStringLiteral("txtSenha"));
    auto* ok = Filho<QPushButton>(&form, QStringLiteral("cmdOk"));
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(ferramentas->isVisible());

    senha->setText(Codigo);
    ok->click();
    EXPECT_TRUE(ferramentas->isVisible());
    EXPECT_EQ(Filho<QPushButton>(&form, QStringLiteral("cmdContasInutilizadas"))->text(),
              QStringLiteral("Contas Inutilizadas"));

    senha->setText(QStringLiteral("errado12"));
    ok->click();
    EXPECT_FALSE(ferramentas->isVisible());
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(CodigoAcesso, ContasInutilizadasAbreModal)
{
    static bool modal;
    modal = false;
    RegistraJanela(QStringLiteral("frmContasInutilizadas"), [](QWidget* pai) -> QWidget* {
        auto* janela = new QWidget(pai);
        QTimer::singleShot(0, janela, [janela] {
            modal = janela->isModal();
            janela->close();
        });
        return janela;
    });
    frmFerramentasAdm form;
    form.cmdContasInutilizadas->click();
    EXPECT_TRUE(modal);
}

} // namespace
