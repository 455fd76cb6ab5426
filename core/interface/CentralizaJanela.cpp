#include "interface/CentralizaJanela.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

// Height of the main window's menu, tool bar and status bar left out of the centring.
constexpr int DescontoBarrasTwips = 1680;
constexpr int TwipsPorPolegada = 1440;

} // namespace

QWidget* JanelaPrincipal()
{
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->objectName() == QStringLiteral("mdiPrincipal"))
            return janela;
    return nullptr;
}

int TwipsEmPixels(int twips, const QWidget* referencia)
{
    return twips * referencia->logicalDpiY() / TwipsPorPolegada;
}

QPoint PosicaoNaPrincipal(const QSize& principal, const QSize& janela, int descontoAltura)
{
    return {(principal.width() - janela.width()) / 2,
            (principal.height() - janela.height() - descontoAltura) / 2};
}

void PosicionaNaPrincipal(QWidget* janela, int descontoAltura)
{
    const QWidget* principal = JanelaPrincipal();
    if (!principal || principal == janela)
        return;
    const QSize tamanhoPrincipal = principal->frameGeometry().size();
    // An MDI sub-window is placed in the work area's coordinates; a window of its own on the
    // screen, over the main window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget())) {
        sub->move(PosicaoNaPrincipal(tamanhoPrincipal, sub->size(), descontoAltura));
        return;
    }
    QWidget* topo = janela->window();
    topo->move(principal->frameGeometry().topLeft() +
               PosicaoNaPrincipal(tamanhoPrincipal, topo->frameGeometry().size(), descontoAltura));
}

void CentralizaJanela(QWidget* janela)
{
    PosicionaNaPrincipal(janela, TwipsEmPixels(DescontoBarrasTwips, janela));
    janela->repaint();
}
