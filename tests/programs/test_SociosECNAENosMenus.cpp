/*
 * Drives two menu paths through the real main window: a CNAE search typed key by key into its work
 * window, and two partner windows that open modally. Both tests trigger menu items by object name
 * and expect the recorded message list to stay empty.
 */
#include "ApoioPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "launcher/frmPesquisaCNAE.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>

namespace {

using SociosECNAENosMenus = MenusDoPrograma;

// Tervano's "Pesquisa por CNAE" finds the activities that ship with the database, by code and
// by words.
TEST_F(SociosECNAENosMenus, PesquisaPorCNAEDoTervanoAchaAtividades)
{
    abre(Programa::Tervano);
    Aciona(*principal, QStringLiteral("mnuPesquisaCNAEF"));
    EXPECT_EQ(mensagens.textos(), QStringList());
    const QList<QMdiSubWindow*> subs = principal->areaJanelas->subWindowList();
    ASSERT_EQ(subs.size(), 1);
    auto* pesquisa = qobject_cast<launcher::frmPesquisaCNAE*>(subs.front()->widget());
    ASSERT_NE(pesquisa, nullptr);
    // Reads the row afresh on each call, since each search refills the list; an empty list gives
    // an empty string, so the comparison fails instead of dereferencing null.
    const auto primeiraLinha = [pesquisa] {
        QTreeWidgetItem* item = pesquisa->lvwLista->topLevelItem(0);
        return item ? item->text(0) + u' ' + item->text(1) : QString();
    };

    pesquisa->txtCNAEF->setFocus();
    QTest::keyClicks(pesquisa->txtCNAEF, QStringLiteral("011130"));
    // Typing only arms the timer, so the list is read once it has stopped. The six digits typed
    // are the start of 0111-3/01 without its punctuation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pesquisa->timCodCNAE->isActive(); }, 3000))
        << "the search by code run";
    EXPECT_EQ(primeiraLinha(), QStringLiteral("0111-3/01 Cultivo de arroz"));

    pesquisa->txtPalavras->setFocus();
    // Two spaces, and no "de" between the words, yet "Cultivo de arroz" must still be the single
    // match.
    QTest::keyClicks(pesquisa->txtPalavras, QStringLiteral("cultivo  arroz"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pesquisa->timPalavras->isActive(); }, 3000))
        << "the search by words run";
    EXPECT_EQ(pesquisa->lvwLista->topLevelItemCount(), 1);
    EXPECT_EQ(primeiraLinha(), QStringLiteral("0111-3/01 Cultivo de arroz"));
}

// The partners register and the partners' income open modally from the menus of Brevant and
// Orlumo.
TEST_F(SociosECNAENosMenus, SociosERendimentosAbremNosMenus)
{
    for (Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abre(programa);
        // Set up before the menu items are triggered, because a modal window would otherwise hold
        // the test inside Aciona.
        AtendeModais fecha([](QWidget* w) { w->close(); });
        Aciona(*principal, QStringLiteral("mnuSocios"));
        Aciona(*principal, QStringLiteral("mnuRendimentoSocio"));
        EXPECT_EQ(fecha.atendidas(), (QStringList{QStringLiteral("frmCadSocios"),
                                                  QStringLiteral("frmRendimentosSocios")}));
        EXPECT_EQ(mensagens.textos(), QStringList());
        delete principal.data();
        ProcessaEventos();
    }
}

} // namespace
