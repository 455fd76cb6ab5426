/*
 * Presses the unused accounts button of the tools window, created through the window registry, and
 * checks that it ends in one window or one message.
 */
#include "ApoioPrincipal.h"
#include "core/manutencao/frmFerramentasAdm.h"

#include <QPushButton>
#include <memory>

namespace {

class SystemWindows : public FormularioTeste {
protected:
    void SetUp() override { RegistraJanelasDoSistema(); }
};

// The tools' button and the registry entry of the list once called each other without end.
TEST_F(SystemWindows, UnusedAccountsOfTheToolsOpenThroughTheProgramsRegistry)
{
    std::unique_ptr<QWidget> ferramentas(CriaJanela(QStringLiteral("frmFerramentasAdm")));
    auto* tools = qobject_cast<frmFerramentasAdm*>(ferramentas.get());
    ASSERT_NE(tools, nullptr);
    AtendeModais fecha([](QWidget* w) { w->close(); });
    tools->cmdContasInutilizadas->click();
    ProcessaEventos();
    // Either outcome is accepted: a registered list opens once and is closed by the handler,
    // otherwise the user is told that the function is unavailable.
    if (JanelaRegistrada(QStringLiteral("frmContasInutilizadas"))) {
        EXPECT_EQ(fecha.atendidas(), QStringList{"frmContasInutilizadas"});
    } else {
        EXPECT_EQ(mensagens.textos(),
                  QStringList{QStringLiteral("Esta função não está disponível nesta versão.")});
    }
}

} // namespace
