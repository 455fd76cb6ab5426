#include "LarguraTitulo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>

namespace {

// The icon, the minimise, maximise and close buttons and the frame's margins.
constexpr int EspacoDosBotoes = 140;

} // namespace

int LarguraDoTitulo(const QWidget* janela)
{
    if (janela->windowTitle().isEmpty())
        return 0;
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    return QFontMetrics(fonte).horizontalAdvance(janela->windowTitle()) + EspacoDosBotoes;
}

void LarguraParaOTitulo(QWidget* janela)
{
    // A work window's title bar is its sub-window's.
    QWidget* quadro =
        qobject_cast<QMdiSubWindow*>(janela->parentWidget()) ? janela->parentWidget() : janela;
    const int largura = LarguraDoTitulo(janela);
    if (std::max(quadro->minimumWidth(), quadro->minimumSizeHint().width()) < largura)
        quadro->setMinimumWidth(largura);
}
