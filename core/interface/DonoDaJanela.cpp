/*
 * Chooses the window a new box stands over, ties the two through their native windows, and hands
 * activation back once the box closes.
 */
#include "DonoDaJanela.h"

#include "QuadroPrincipal.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

QWidget* DonoDaJanela()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* ativa = QApplication::activeWindow())
        return ativa;
    QuadroPrincipal* principal = QuadroPrincipal::atual();
    return principal && principal->isVisible() ? principal : nullptr;
}

void FicaSobreODono(QWidget* janela, QWidget* dono)
{
    if (!dono || dono == janela)
        return;
    // winId creates the native window; before that windowHandle may be null and there would be
    // nothing to tie.
    janela->winId();
    if (QWindow* propria = janela->windowHandle())
        propria->setTransientParent(dono->window()->windowHandle());
}

namespace {

void Ativa(const QPointer<QWidget>& dono)
{
    if (!dono || !dono->isVisible())
        return;
    QWidget* janela = dono->window();
    const QWidget* modal = QApplication::activeModalWidget();
    // Another modal window blocks this one, so raising it would only cover the window that takes
    // input.
    if ((modal && modal != janela) || QApplication::activeWindow() == janela)
        return;
    janela->raise();
    janela->activateWindow();
}

} // namespace

void VoltaAoDono(const QPointer<QWidget>& dono)
{
    Ativa(dono);
    // Again once the window system has taken in the closing (its own choice of the next window
    // comes then).
    if (dono)
        QTimer::singleShot(0, dono, [dono] { Ativa(dono); });
}
