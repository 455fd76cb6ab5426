/*
 * Opens the windows behind a program's menu items one by one and hands each to the caller's
 * visitor. Every item tried gets a main window of its own, deleted afterwards. A modal window is
 * caught by a polling timer while the menu command is still running; otherwise the active MDI
 * child is visited once the command returns.
 */
#include "JanelasDosMenus.h"

#include "core/programa/mod_Inicializacao.h"
#include "programs/principal/MenusPrograma.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/Teclado.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

void Processa()
{
    // processEvents alone does not carry out pending deleteLater calls, so they are sent first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Whether the user reaches the item: it and its menus shown and enabled.
bool Alcancavel(const mdiPrincipal& principal, const QString& nome)
{
    // Climbs from the item to the action of the menu holding it, and ends at an action that lies
    // in no menu.
    for (QAction* a = principal.findChild<QAction*>(nome); a;) {
        if (!a->isVisible() || !a->isEnabled())
            return false;
        QMenu* menu = nullptr;
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o))
                menu = m;
        a = menu ? menu->menuAction() : nullptr;
    }
    return true;
}

} // namespace

// The main window that abre returns is deleted here. Problems are added to falhas, and the walk
// goes on.
void PercorreJanelasDosMenus(Programa programa, const std::function<QPointer<mdiPrincipal>()>& abre,
                             const std::function<void(const ItemMenu&, QWidget*)>& visita,
                             QStringList& falhas)
{
    for (const ItemMenu& item : ItensMenu()) {
        const Acao acao = item.comando.acao;
        if (!Pertence(item.em, programa) || !Pertence(item.habilitado, programa) ||
            (acao != Acao::Janela && acao != Acao::Fundo && acao != Acao::LancamentoCaixa))
            continue;
        QPointer<mdiPrincipal> principal = abre();
        principal->resize(1366, 740);
        principal->show();
        principal->activateWindow();
        Processa();
        if (Alcancavel(*principal, item.nome)) {
            // A window the command opens modally is visited from inside its own loop, once it
            // holds the focus (the declarations' grey backdrop is no window to visit).
            bool modal = false;
            QSet<QWidget*> vistas;
            // Counts ticks over all modal windows of one item. At 5 ms a tick, the 1001st gives up
            // after about five seconds, reports the window and closes it.
            int espera = 0;
            bool visitando = false;
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                QWidget* aberta = QApplication::activeModalWidget();
                // A visit may process events and let the timer fire again; the flag keeps such a
                // tick from closing the window being visited.
                if (visitando || !aberta || aberta->objectName() == u"frmGray"_s)
                    return;
                // A window already seen but still open is just closed again, without a failure.
                if (vistas.contains(aberta) || ++espera > 1000) {
                    if (!vistas.contains(aberta))
                        falhas << u"%1 %2: %3 nunca tomou o foco"_s.arg(
                            NomePrograma(programa), item.nome, aberta->objectName());
                    vistas << aberta;
                    aberta->close();
                    return;
                }
                if (!teclado::Foco() || teclado::Foco()->window() != aberta) {
                    aberta->activateWindow();
                    return;
                }
                vistas << aberta;
                modal = true;
                visitando = true;
                visita(item, aberta);
                visitando = false;
                aberta->close();
            });
            // Must start before the command, which does not return while a modal window runs its
            // loop.
            vigia.start(5);
            teclado::Menu(principal.data(), item.nome);
            Processa();
            vigia.stop();
            if (!modal) {
                QMdiSubWindow* sub = principal->areaJanelas->activeSubWindow();
                if (QWidget* janela = sub ? sub->widget() : nullptr; janela && janela->isVisible())
                    visita(item, janela);
            }
        }
        // The pointer is null if the window has already destroyed itself, and the delete then does
        // nothing.
        delete principal.data();
        DescarregaFormularios();
        Processa();
    }
}
