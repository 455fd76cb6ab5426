#include "CentralizaJanela.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Height of the main window's menu, tool bar and status bar left out of the centring.
constexpr int DescontoBarrasTwips = 1680;
constexpr int TwipsPorPolegada = 1440;

// The frame's margins: the window manager's once it framed the window, until then the title bar
// and borders the style draws.
QMargins MargensDaJanela(const QWidget* janela)
{
    const QRect quadro = janela->frameGeometry();
    const QRect dentro = janela->geometry();
    if (!(quadro.size() - dentro.size()).isEmpty() ||
        janela->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {dentro.left() - quadro.left(), dentro.top() - quadro.top(),
                quadro.right() - dentro.right(), quadro.bottom() - dentro.bottom()};
    const QStyle* estilo = janela->style();
    const int lado = estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, janela);
    return {lado, estilo->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, janela) + lado, lado,
            lado};
}

// Puts the window's frame at the point. A window the window manager has not framed yet has its
// area put below the title bar and borders it will get, so the frame added around it stays where
// it was meant to be even if the window is not placed again once framed.
void MoveQuadro(QWidget* topo, const QPoint& ponto)
{
    const bool emoldurada = !(topo->frameGeometry().size() - topo->size()).isEmpty();
    if (emoldurada || !topo->testAttribute(Qt::WA_WState_Created)) {
        topo->move(ponto);
        return;
    }
    const QMargins margens = MargensDaJanela(topo);
    topo->move(ponto + QPoint(margens.left(), margens.top()));
}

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
        // Before the main window shows (the selection of a new database).
        PosicionaNaTela(janela);
        return;
    }
    const QSize tamanhoPrincipal = principal->frameGeometry().size();
    // An MDI sub-window is placed in the work area's coordinates; a window of its own on the
    // screen, over the main window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget())) {
        sub->move(PosicaoNaPrincipal(tamanhoPrincipal, sub->size(), descontoAltura));
    } else {
        QWidget* topo = janela->window();
        MoveQuadro(topo, principal->frameGeometry().topLeft() +
                             PosicaoNaPrincipal(tamanhoPrincipal, topo->frameGeometry().size(),
                                                descontoAltura));
    }
    MantemNaAreaVisivel(janela);
}

void PosicionaNaTela(QWidget* janela)
{
    // Shown inside a work area (as a sub-window), it is centred there; the main window that
    // holds it stays where it is.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget())) {
        if (const QMdiArea* area = sub->mdiArea())
            sub->move(PosicaoNaPrincipal(area->viewport()->size(), sub->size(), 0));
        MantemNaAreaVisivel(janela);
        return;
    }
    QWidget* topo = janela->window();
    if (const QScreen* tela = topo->screen()) {
        const QRect livre = tela->availableGeometry();
        const QSize quadro = topo->size() + BordaDaJanela(topo);
        MoveQuadro(topo, livre.topLeft() + PosicaoNaPrincipal(livre.size(), quadro, 0));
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
    const QMargins margens = MargensDaJanela(janela);
    return {margens.left() + margens.right(), margens.top() + margens.bottom()};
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
    MoveQuadro(topo, dentro.topLeft());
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
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto != janela_) {
            // The window manager showed the window, framing it, maybe without moving it.
            if (e->type() == QEvent::Expose)
                colocaSeEmoldurada();
            return false;
        }
        if (e->type() == QEvent::Show && !e->spontaneous()) {
            if (QWindow* nativa = janela_->isWindow() ? janela_->windowHandle() : nullptr)
                nativa->installEventFilter(this);
            agenda();
        } else if (e->type() == QEvent::Move || e->type() == QEvent::Paint) {
            // The frame becomes known with the window manager's answer, sometimes only by the
            // time the window is painted.
            colocaSeEmoldurada();
        } else if (e->type() == QEvent::Resize && janela_->isWindow() && janela_->isVisible()) {
            // A window that grows once placed (its lists filled, a panel shown) is kept whole
            // on the screen where it stands. Before the window manager framed it, the placement
            // that follows the framing does it, with the real frame.
            QTimer::singleShot(0, this, [this] {
                if (janela_->isVisible() &&
                    !(janela_->frameGeometry().size() - janela_->size()).isEmpty())
                    MantemNaAreaVisivel(janela_);
            });
        } else if (e->type() == QEvent::Hide) {
            emolduradaAoColocar_ = false;
        }
        return false;
    }

private:
    // The window manager framed the window after it was placed: placed again with its real
    // frame, once per showing (a move by the user comes with the frame known).
    void colocaSeEmoldurada()
    {
        if (!janela_->isWindow() || !janela_->isVisible() || emolduradaAoColocar_)
            return;
        if (!(janela_->frameGeometry().size() - janela_->size()).isEmpty()) {
            emolduradaAoColocar_ = true;
            agenda();
        }
    }

    void coloca()
    {
        if (janela_->isWindow())
            emolduradaAoColocar_ = !(janela_->frameGeometry().size() - janela_->size()).isEmpty();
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
