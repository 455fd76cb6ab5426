#include "CentralizaJanela.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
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
    if (principal == janela && principal)
        return;
    if (!principal || !principal->isVisible()) {
        // Before the main window shows (the selection of a new database): centred on its
        // screen's free area, frame included.
        QWidget* topo = janela->window();
        if (const QScreen* tela = topo->screen()) {
            const QRect livre = tela->availableGeometry();
            const QSize quadro = topo->size() + BordaDaJanela(topo);
            topo->move(livre.topLeft() + PosicaoNaPrincipal(livre.size(), quadro, 0));
        }
        MantemNaAreaVisivel(janela);
        return;
    }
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

QSize BordaDaJanela(const QWidget* janela)
{
    const QSize borda = janela->frameGeometry().size() - janela->size();
    if (!borda.isEmpty() || janela->windowFlags().testFlag(Qt::FramelessWindowHint))
        return borda;
    // Not framed yet (the window manager frames a window once it is shown): its title bar and
    // borders as the style draws them.
    const QStyle* estilo = janela->style();
    const int lado = estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, janela);
    return {2 * lado, estilo->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, janela) + 2 * lado};
}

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
    const QSize borda = BordaDaJanela(topo);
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

    void colocaAgora() { coloca(); }

    void agenda()
    {
        QTimer::singleShot(0, this, [this] {
            if (janela_->isVisible())
                coloca();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !e->spontaneous()) {
            agenda();
        } else if (e->type() == QEvent::Move && janela_->isWindow() && janela_->isVisible() &&
                   !emolduradaAoColocar_) {
            // The window manager framed the window after it was placed: placed again with its
            // real frame, once per showing (a move by the user comes with the frame known).
            const QSize borda = janela_->frameGeometry().size() - janela_->size();
            if (!borda.isEmpty()) {
                emolduradaAoColocar_ = true;
                agenda();
            }
        } else if (e->type() == QEvent::Hide) {
            emolduradaAoColocar_ = false;
        }
        return false;
    }

private:
    void coloca()
    {
        if (janela_->isWindow())
            emolduradaAoColocar_ =
                !(janela_->frameGeometry().size() - janela_->size()).isEmpty();
        coloca_(janela_);
    }

    QWidget* janela_;
    std::function<void(QWidget*)> coloca_;
    bool emolduradaAoColocar_ = false;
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
