#include "ApoioPrincipal.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/operadores/Operadores.h"
#include "core/programa/EstadoPrograma.h"
#include "programs/principal/InicioPrograma.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

enum class Dialogo { NaoAparece, Cancela, Conecta };

struct CasoLogin {
    const char* nome;
    Programa programa;
    bool lembrado;  // the operator ticked "connect automatically" on an earlier start
    bool bloqueado; // and was blocked since
    Dialogo dialogo;
    const char* primeiroPainel; // nullptr: start-up ends
};

void PrintTo(const CasoLogin& c, std::ostream* os)
{
    *os << c.nome;
}

class StartUp : public FormularioTeste, public ::testing::WithParamInterface<CasoLogin> {
protected:
    void SetUp() override
    {
        RegistraJanelasDoSistema();
        RegistraSubstituta(QStringLiteral("frmSelecao"));
        programas.instala(QStringLiteral("Quillon"));
    }
    void TearDown() override
    {
        CodEmpresaAtual = 0;
        CodUsuarioAtual = 0;
        NomeUsuarioAtual.clear();
    }

    QString login(const QString& chave) const
    {
        return LeIni(QStringLiteral("LOGIN"), chave, ArquivoQuillonIni());
    }

    ProgramasSubstitutos programas;
};

TEST_P(StartUp, LoginOfTheRememberedOperatorOrByTheDialog)
{
    const CasoLogin& c = GetParam();
    GravaIniPadrao();
    // The administrator has set his first password already.
    AlteraSenhaOperador(banco.db(), 1, QStringLiteral("ADMSENHA"));
    const int joao = GravaOperador(
        banco.db(), {0, QStringLiteral("JOAO"), QStringLiteral("JOAO DA SILVA"), false},
        QStringLiteral("SENHA1"));
    if (c.lembrado)
        LembraOperador(banco.db(), *LeOperador(banco.db(), 1));
    if (c.bloqueado)
        ExecutaSQL(banco.db(),
                   QStringLiteral("UPDATE operadores SET bloqueado = TRUE WHERE codigo = 1"));

    AtendeModais dialogo([&c](QWidget* w) {
        if (c.dialogo == Dialogo::Conecta) {
            w->findChild<QLineEdit*>(QStringLiteral("txtUsuario"))->setText(QStringLiteral("JOAO"));
            w->findChild<QLineEdit*>(QStringLiteral("txtSenha"))->setText(QStringLiteral("SENHA1"));
            w->findChild<QPushButton*>(QStringLiteral("cmdConectar"))->click();
        } else {
            w->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        }
    });
    QPointer<mdiPrincipal> principal = Main(c.programa);

    const QStringList esperadas =
        c.dialogo == Dialogo::NaoAparece ? QStringList{} : QStringList{"frmLogin"};
    EXPECT_EQ(dialogo.atendidas(), esperadas);
    if (!c.primeiroPainel) {
        EXPECT_EQ(principal.data(), nullptr);
        EXPECT_TRUE(programas.iniciado(QStringLiteral("Quillon")));
    } else {
        ASSERT_NE(principal.data(), nullptr);
        EXPECT_TRUE(principal->isVisible());
        EXPECT_EQ(principal->painel(1)->text(), QString::fromUtf8(c.primeiroPainel));
        EXPECT_EQ(CodUsuarioAtual, c.dialogo == Dialogo::Conecta ? joao : 1);
        EXPECT_EQ(CodEmpresaAtual, 0);
        QStringList subs;
        for (const QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            subs << sub->widget()->objectName();
        EXPECT_TRUE(subs.contains(QStringLiteral("frmSelecao"))) << subs.join(u' ').toStdString();
        EXPECT_FALSE(programas.jaIniciado(QStringLiteral("Quillon")));
        delete principal.data();
    }
    // A remembered operator who could not connect is forgotten, whatever the dialog did.
    if (c.dialogo != Dialogo::NaoAparece) {
        EXPECT_EQ(login(QStringLiteral("CodUsuario")), QStringLiteral("0"));
        EXPECT_EQ(login(QStringLiteral("NomeUsuario")), QString());
        EXPECT_EQ(login(QStringLiteral("Logado")), QStringLiteral("0"));
    }
    ProcessaEventos();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, StartUp,
    ::testing::Values(CasoLogin{"remembered", Programa::Brevant, true, false, Dialogo::NaoAparece,
                                "Usuario: ADMIN"},
                      CasoLogin{"remembered_tervano", Programa::Tervano, true, false,
                                Dialogo::NaoAparece, "Empresa: EMPRESA MODELO LTDA"},
                      CasoLogin{"blocked_cancelled", Programa::Orlumo, true, true, Dialogo::Cancela,
                                nullptr},
                      CasoLogin{"no_secret_login", Programa::Brevant, false, false,
                                Dialogo::Conecta, "Usuario: JOAO DA SILVA"},
                      CasoLogin{"no_secret_cancelled", Programa::Tervano, false, false,
                                Dialogo::Cancela, nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(SingleInstance, OneCopyOfEachProgramPerPc)
{
    QTemporaryDir temporaria;
    const QByteArray anterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporaria.path().toUtf8());
    {
        const InstanciaUnica brevant(Programa::Brevant);
        const InstanciaUnica outraBrevant(Programa::Brevant);
        const InstanciaUnica tervano(Programa::Tervano);
        EXPECT_TRUE(brevant.obtida());
        EXPECT_FALSE(outraBrevant.obtida());
        EXPECT_TRUE(tervano.obtida());
    }
    EXPECT_TRUE(InstanciaUnica(Programa::Brevant).obtida());
    if (anterior.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", anterior);
}

} // namespace
