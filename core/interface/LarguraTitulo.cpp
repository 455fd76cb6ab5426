#include "LarguraTitulo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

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
    const int largura = LarguraDoTitulo(janela);
    if (janela->minimumWidth() < largura)
        janela->setMinimumWidth(largura);
}
