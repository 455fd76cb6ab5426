#include "CentralizaJanela.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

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
    } else {
        QWidget* topo = janela->window();
        topo->move(
            principal->frameGeometry().topLeft() +
            PosicaoNaPrincipal(tamanhoPrincipal, topo->frameGeometry().size(), descontoAltura));
    }
    MantemNaAreaVisivel(janela);
}

QRect DentroDaArea(const QRect& janela, const QRect& area, const QSize& minimo)
{
    const QSize tamanho = janela.size().boundedTo(area.size()).expandedTo(minimo);
    const int x = std::max(area.left(), std::min(janela.x(), area.right() + 1 - tamanho.width()));
    const int y = std::max(area.top(), std::min(janela.y(), area.bottom() + 1 - tamanho.height()));
    return {QPoint(x, y), tamanho};
}

namespace {

// The main window's work area on the screen; its screen's free area without a main window.
QRect AreaVisivel(const QWidget* janela)
{
    if (const QWidget* principal = JanelaPrincipal(); principal && principal != janela)
        if (const auto* area = principal->findChild<QMdiArea*>(QStringLiteral("areaJanelas"));
            area && area->isVisible())
            return {area->mapToGlobal(QPoint(0, 0)), area->size()};
    const QScreen* tela = janela->screen();
    return tela ? tela->availableGeometry() : QRect();
}

} // namespace

void MantemNaAreaVisivel(QWidget* janela)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget())) {
        if (const QMdiArea* area = sub->mdiArea())
            sub->setGeometry(
                DentroDaArea(sub->geometry(), area->viewport()->rect(), sub->minimumSizeHint()));
        return;
    }
    QWidget* topo = janela->window();
    if (topo == JanelaPrincipal())
        return;
    QRect area = AreaVisivel(topo);
    if (area.isEmpty())
        return;
    // The frame (title bar and borders) counts; the window's own size excludes it. A window
    // nobody sized yet wants its size hint, not the part of the screen Qt gives it at first.
    const QSize borda = topo->frameGeometry().size() - topo->size();
    const QSize desejado = topo->testAttribute(Qt::WA_Resized)
                               ? topo->size()
                               : topo->sizeHint().expandedTo(topo->minimumSizeHint());
    const QRect quadro(topo->frameGeometry().topLeft(), desejado + borda);
    // A window taller than the work area may cover the main window's bars: it takes its
    // screen's free height rather than squeezing its lists.
    if (const QScreen* tela = topo->screen(); tela && quadro.height() > area.height()) {
        const QRect livre = tela->availableGeometry();
        if (livre.height() > area.height())
            area = {QPoint(area.x(), livre.y()), QSize(area.width(), livre.height())};
    }
    const QRect dentro = DentroDaArea(quadro, area, topo->minimumSize() + borda);
    topo->resize(dentro.size() - borda);
    topo->move(dentro.topLeft());
}

namespace {

const char* const Colocacao = "quillon_colocacao";

// Runs the placement once per showing of the window, when the showing is done: after the
// sub-window or dialog around it has taken its size. Coming back from being minimised is no
// new showing; nor is any activation.
class ColocaACadaExibicao : public QObject {
public:
    ColocaACadaExibicao(QWidget* janela, std::function<void(QWidget*)> coloca)
        : QObject(janela), janela_(janela), coloca_(std::move(coloca))
    {
        setObjectName(QString::fromLatin1(Colocacao));
        janela->installEventFilter(this);
    }

    void colocaAgora() { coloca_(janela_); }

    void agenda()
    {
        QTimer::singleShot(0, this, [this] {
            if (janela_->isVisible())
                coloca_(janela_);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !e->spontaneous())
            agenda();
        return false;
    }

private:
    QWidget* janela_;
    std::function<void(QWidget*)> coloca_;
};

ColocaACadaExibicao* ColocacaoDe(const QWidget* janela)
{
    return janela->findChild<ColocaACadaExibicao*>(QString::fromLatin1(Colocacao),
                                                   Qt::FindDirectChildrenOnly);
}

} // namespace

void ColocaAoMostrar(QWidget* janela, std::function<void(QWidget*)> coloca)
{
    if (ColocacaoDe(janela))
        return;
    auto* colocacao = new ColocaACadaExibicao(janela, std::move(coloca));
    // Asked for while the window is being shown (a sub-window's form loads in its show).
    if (janela->isVisible())
        colocacao->agenda();
}

void ColocaJaMostrada(QWidget* janela)
{
    if (ColocaACadaExibicao* colocacao = ColocacaoDe(janela))
        colocacao->colocaAgora();
}

void CentralizaJanela(QWidget* janela)
{
    ColocaAoMostrar(
        janela, [](QWidget* w) { PosicionaNaPrincipal(w, TwipsEmPixels(DescontoBarrasTwips, w)); });
}
