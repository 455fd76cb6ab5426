#include "ApoioPrincipal.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/QuadroPrincipal.h"
#include "launcher/frmFerramentaSeguranca.h"
#include "launcher/frmFixBanco.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>

using namespace Qt::StringLiterals;

// Windows take their place once, when they are shown, and never move by themselves afterwards;
// the main window opens filling the screen's work area.

namespace {

class JanelasNoLugar : public MenusDoPrograma, public ::testing::WithParamInterface<Programa> {
protected:
    void SetUp() override
    {
        MenusDoPrograma::SetUp();
        // A company in business since 2020 with 2023 closed: the balance sheet opens on it.
        ExecutaSQL(
            banco.db(),
            u"UPDATE empresas SET inicio_atividade = '2020-01-01' WHERE codigo_empresa = 30"_s);
        ExecutaSQL(banco.db(), u"INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) "
                               "VALUES (30, '2023-12-31', '2024-01-15', TRUE, TRUE)"_s);
        abre(GetParam());
        principal->show();
        ProcessaEventos();
    }

    QMdiSubWindow* abrePeloMenu(const QString& item, const QString& janela)
    {
        Aciona(*principal, item);
        ProcessaEventos();
        for (QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == janela)
                return sub;
        ADD_FAILURE() << janela.toStdString() << " did not open";
        return nullptr;
    }
    void ativa(QMdiSubWindow* sub)
    {
        principal->activateWindow();
        principal->areaJanelas->setActiveSubWindow(sub);
        ProcessaEventos();
    }
};

// Without a window manager to maximise it, the main window still fills the work area (its
// normal size), so the work windows have the room the screen gives.
TEST_P(JanelasNoLugar, PrincipalAbreOcupandoAAreaDaTela)
{
    EXPECT_EQ(principal->normalGeometry(), principal->screen()->availableGeometry());
}

// A window opened while another program is in front is placed when it appears: the user's
// first click on it, which activates it, moves nothing (the selection window moved under the
// click aimed at "Selecionar"), and neither does any later return to it.
TEST_P(JanelasNoLugar, JanelaTomaSeuLugarAoAparecerENaoSeMoveAoSerAtivada)
{
    const struct {
        const char* item;
        const char* janela;
    } casos[] = {{"mnuCadastros_SelecionarEmpresa", "frmSelecao"},
                 {"mnu_BalancoExercicio", "frmBalanco"},
                 {"mnuRelatorios_Razao", "frmRazao"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        QWidget outroPrograma;
        outroPrograma.show();
        outroPrograma.activateWindow();
        ProcessaEventos();
        ASSERT_FALSE(principal->isActiveWindow());
        QMdiSubWindow* sub =
            abrePeloMenu(QString::fromLatin1(c.item), QString::fromLatin1(c.janela));
        ASSERT_NE(sub, nullptr);
        const QPoint mostrada = sub->pos();
        EXPECT_NE(mostrada, QPoint(0, 0)) << "not placed when shown";
        ativa(sub);
        EXPECT_EQ(sub->pos(), mostrada);
        // Moved by the user, it stays when it comes back to the front.
        sub->move(0, 68);
        outroPrograma.activateWindow();
        ProcessaEventos();
        ativa(sub);
        EXPECT_EQ(sub->pos(), QPoint(0, 68));
        sub->close();
        ProcessaEventos();
    }
}

// In a main window left small, a work window taller than the work area is scrolled to: its
// last row ("Exibir") can be reached, not cut.
TEST_P(JanelasNoLugar, JanelaMaisAltaQueAAreaGanhaRolagem)
{
    principal->showNormal();
    principal->resize(910, 512);
    ProcessaEventos();
    QMdiSubWindow* parametros = abrePeloMenu(u"mnuRelFiscal"_s, u"frmRelParam"_s);
    ASSERT_NE(parametros, nullptr);
    const QWidget* visivel = principal->areaJanelas->viewport();
    ASSERT_GT(parametros->height(), visivel->height()) << "the window fits: nothing to show";
    const QScrollBar* rolagem = principal->areaJanelas->verticalScrollBar();
    EXPECT_TRUE(rolagem->isVisible());
    EXPECT_GE(rolagem->maximum(), parametros->geometry().bottom() + 1 - visivel->height());
}

// Over other work windows, the selection window is centred on the main window all the same: the
// area's own placement of a new sub-window does not win (the selection runs pending events as it
// opens).
TEST_P(JanelasNoLugar, SelecaoSobreOutrasJanelasFicaCentrada)
{
    principal->showNormal();
    principal->resize(1366, 740);
    ProcessaEventos();
    abrePeloMenu(u"mnuRelFiscal"_s, u"frmRelParam"_s);
    abrePeloMenu(u"mnuRelatorios_Razao"_s, u"frmRazao"_s);
    QMdiSubWindow* selecao = abrePeloMenu(u"mnuCadastros_SelecionarEmpresa"_s, u"frmSelecao"_s);
    ASSERT_NE(selecao, nullptr);
    const QPoint centro = PosicaoNaPrincipal(principal->frameGeometry().size(), selecao->size(),
                                             TwipsEmPixels(1680, selecao->widget()));
    const QRect esperado =
        DentroDaArea(QRect(centro, selecao->size()), principal->areaJanelas->viewport()->rect(),
                     selecao->minimumSizeHint());
    EXPECT_EQ(selecao->pos(), esperado.topLeft());
}

INSTANTIATE_TEST_SUITE_P(Programas, JanelasNoLugar,
                         ::testing::Values(Programa::Tervano, Programa::Brevant, Programa::Orlumo),
                         [](const auto& i) { return NomePrograma(i.param).toStdString(); });

// The launcher's "Ferramenta" dialog keeps the place the user gave it, also when the database
// repair window it opens has closed and it comes back to the front.
TEST_F(MenusDoPrograma, FerramentaDoLancadorFicaOndeOUsuarioAPos)
{
    launcher::frmFerramentaSeguranca ferramenta;
    ferramenta.show();
    ProcessaEventos();
    ferramenta.move(10, 20);
    {
        launcher::frmFixBanco reparo(&ferramenta);
        reparo.show();
        reparo.activateWindow();
        ProcessaEventos();
        ASSERT_TRUE(reparo.isActiveWindow());
    }
    ferramenta.activateWindow();
    ProcessaEventos();
    ASSERT_TRUE(ferramenta.isActiveWindow());
    EXPECT_EQ(ferramenta.pos(), QPoint(10, 20));
}

} // namespace
