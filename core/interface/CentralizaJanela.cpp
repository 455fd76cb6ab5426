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
#include <optional>

namespace {

// Height of the main window's menu, tool bar and status bar left out of the centring.
constexpr int DescontoBarrasTwips = 1680;
constexpr int TwipsPorPolegada = 1440;

const char* const Pedidos = "quillon_pedidos";

// The geometry the program asked for a window of its own, apart from what the window system
// reports while it answers: the window manager answers each request in turn, so a window asked
// to move or grow twice is told first of the older place and size. Those answers change
// nothing here; a place or size nobody here asked for (the user dragged the window or its
// border) is taken once the window manager shows the window framed. Before that nobody can
// drag it, and what comes is an answer: to a request made before this followed the window
// (the size it was created with), or the window manager's own first placement.
class PedidosDaJanela : public QObject {
public:
    explicit PedidosDaJanela(QWidget* topo)
        : QObject(topo), topo_(topo),
          pedida_(topo->geometry()), lugares_{pedida_.topLeft()}, tamanhos_{pedida_.size()}
    {
        setObjectName(QString::fromLatin1(Pedidos));
        topo->installEventFilter(this);
    }

    QRect pedida() const { return pedida_; }

    // Whether the program moved the window, other than by a placement here, since esquece().
    bool movidaDeFora() const { return movidaDeFora_; }
    void esquece() { movidaDeFora_ = false; }

    // Marks the moves of a placement here while it lasts.
    struct Colocando {
        explicit Colocando(PedidosDaJanela* p) : pedidos(p)
        {
            if (pedidos)
                pedidos->nossa_ = true;
        }
        ~Colocando()
        {
            if (pedidos)
                pedidos->nossa_ = false;
        }
        PedidosDaJanela* pedidos;
    };

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const QRect agora = topo_->geometry();
        if (e->type() == QEvent::Move) {
            if (!e->spontaneous()) {
                pedida_.moveTopLeft(agora.topLeft());
                lugares_ << agora.topLeft();
                movidaDeFora_ |= !nossa_;
            } else if (!lugares_.contains(agora.topLeft()) && Emoldurada(topo_)) {
                pedida_.moveTopLeft(agora.topLeft());
            }
        } else if (e->type() == QEvent::Resize) {
            if (!e->spontaneous()) {
                pedida_.setSize(agora.size());
                tamanhos_ << agora.size();
            } else if (!tamanhos_.contains(agora.size()) && Emoldurada(topo_)) {
                pedida_.setSize(agora.size());
            }
        } else if (e->type() == QEvent::Show && !e->spontaneous()) {
            // Hidden, the window took what it was given as it was given.
            pedida_ = agora;
        } else if (e->type() == QEvent::Hide) {
            lugares_.clear();
            tamanhos_.clear();
        }
        return false;
    }

private:
    QWidget* topo_;
    QRect pedida_;
    // What was asked for during this showing, whose answers may still come.
    QList<QPoint> lugares_;
    QList<QSize> tamanhos_;
    bool nossa_ = false;
    bool movidaDeFora_ = false;
};

PedidosDaJanela* PedidosDe(QWidget* topo)
{
    if (!topo->isWindow())
        return nullptr;
    if (auto* pedidos = topo->findChild<PedidosDaJanela*>(QString::fromLatin1(Pedidos),
                                                          Qt::FindDirectChildrenOnly))
        return pedidos;
    return new PedidosDaJanela(topo);
}

// The window's geometry as the program asked for it.
QRect GeometriaPedida(const QWidget* topo)
{
    if (!topo->isVisible())
        return topo->geometry();
    if (const auto* pedidos = topo->findChild<PedidosDaJanela*>(QString::fromLatin1(Pedidos),
                                                                Qt::FindDirectChildrenOnly))
        return pedidos->pedida();
    return topo->geometry();
}

// The margins the window manager gave a window it framed. While it is still framing it (its
// frame not yet sized around the window, the frame's extents not yet set) the window system
// reports others, negative or none: those are no frame.
std::optional<QMargins> MargensDoGerenciador(const QWidget* topo)
{
    const QWindow* nativa = topo->windowHandle();
    if (!nativa || !topo->testAttribute(Qt::WA_WState_Created) || !topo->isVisible())
        return std::nullopt;
    const QMargins margens = nativa->frameMargins();
    if (margens.isNull() || margens.left() < 0 || margens.top() < 0 || margens.right() < 0 ||
        margens.bottom() < 0)
        return std::nullopt;
    return margens;
}

// The frame's margins: none for a window that draws its own, the window manager's once it
// framed the window, until then the title bar and borders the style draws.
QMargins MargensDaJanela(const QWidget* janela)
{
    const QWidget* topo = janela->window();
    if (topo->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (const std::optional<QMargins> margens = MargensDoGerenciador(topo))
        return *margens;
    const QStyle* estilo = topo->style();
    const int lado = estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, topo);
    return {lado, estilo->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, topo) + lado, lado, lado};
}

// The window with its frame on the screen, by the margins above.
QRect QuadroDe(const QWidget* topo)
{
    return GeometriaPedida(topo).marginsAdded(MargensDaJanela(topo));
}

// Gives the window that geometry (its own, the frame left out).
void PoeGeometria(QWidget* topo, const QRect& alvo)
{
    const PedidosDaJanela::Colocando colocando(PedidosDe(topo));
    topo->setGeometry(alvo);
    // The window system may hold another geometry than the one the widget was last given (a
    // request made while the window manager was taking the window in): asked again.
    if (QWindow* nativa = topo->windowHandle();
        nativa && topo->isVisible() && nativa->geometry() != alvo)
        nativa->setGeometry(alvo);
}

// Puts the window's frame at the point: the window itself goes below the title bar and beside
// the borders it has or will get, so the frame stands where it was meant to be whenever the
// window manager adds it.
void MoveQuadro(QWidget* topo, const QPoint& ponto)
{
    if (!topo->testAttribute(Qt::WA_WState_Created)) {
        topo->move(ponto);
        return;
    }
    const QMargins margens = MargensDaJanela(topo);
    PoeGeometria(
        topo, QRect(ponto + QPoint(margens.left(), margens.top()), GeometriaPedida(topo).size()));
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

const char* const AbaixoDoMenu = "quillon_abaixo_do_menu";

// Whether the window or a form it holds keeps below the main window's menu (MantemAbaixoDoMenu).
bool FicaAbaixoDoMenu(const QWidget* topo)
{
    if (topo->property(AbaixoDoMenu).toBool())
        return true;
    for (const QWidget* filho : topo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (filho->property(AbaixoDoMenu).toBool())
            return true;
    return false;
}

// The size the window wants: the one it was given or, for a window nobody sized yet, its size
// hint rather than the part of the screen Qt gives it at first.
QSize TamanhoDesejado(const QWidget* topo)
{
    return topo->testAttribute(Qt::WA_Resized)
               ? GeometriaPedida(topo).size()
               : topo->sizeHint().expandedTo(topo->minimumSizeHint());
}

// Puts the window's frame at the point, at the size it wants, inside its visible area (see
// MantemNaAreaVisivel): one request to the window system, so the window manager never shows a
// place or size on the way.
void PoeDentro(QWidget* topo, const QPoint& ponto)
{
    AcompanhaGeometria(topo);
    QRect area = AreaVisivel(topo);
    if (area.isEmpty()) {
        MoveQuadro(topo, ponto);
        return;
    }
    // The frame (title bar and borders) counts; the window's own size excludes it.
    const QSize borda = BordaDaJanela(topo);
    const QRect quadro(ponto, TamanhoDesejado(topo) + borda);
    // A window taller than the work area may cover the main window's bars: it takes its
    // screen's free height rather than squeezing its lists, unless it keeps below the menu.
    if (const QScreen* tela = topo->screen();
        tela && quadro.height() > area.height() && !FicaAbaixoDoMenu(topo)) {
        const QRect livre = tela->availableGeometry();
        if (livre.height() > area.height())
            area = {QPoint(area.x(), livre.y()), QSize(area.width(), livre.height())};
    }
    const QRect dentro = DentroDaArea(quadro, area, topo->minimumSize() + borda);
    if (!topo->testAttribute(Qt::WA_WState_Created)) {
        topo->resize(dentro.size() - borda);
        topo->move(dentro.topLeft());
        return;
    }
    PoeGeometria(topo, dentro.marginsRemoved(MargensDaJanela(topo)));
}

} // namespace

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
    const QRect quadroPrincipal = QuadroDe(principal);
    // An MDI sub-window is placed in the work area's coordinates; a window of its own on the
    // screen, over the main window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget())) {
        sub->move(PosicaoNaPrincipal(quadroPrincipal.size(), sub->size(), descontoAltura));
        MantemNaAreaVisivel(janela);
        return;
    }
    QWidget* topo = janela->window();
    PoeDentro(topo,
              quadroPrincipal.topLeft() +
                  PosicaoNaPrincipal(quadroPrincipal.size(),
                                     TamanhoDesejado(topo) + BordaDaJanela(topo), descontoAltura));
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
        const QSize quadro = TamanhoDesejado(topo) + BordaDaJanela(topo);
        PoeDentro(topo, livre.topLeft() + PosicaoNaPrincipal(livre.size(), quadro, 0));
    } else {
        MantemNaAreaVisivel(janela);
    }
}

QRect DentroDaArea(const QRect& janela, const QRect& area, const QSize& minimo)
{
    const QSize tamanho = janela.size().boundedTo(area.size()).expandedTo(minimo);
    const int x = std::max(area.left(), std::min(janela.x(), area.right() + 1 - tamanho.width()));
    const int y = std::max(area.top(), std::min(janela.y(), area.bottom() + 1 - tamanho.height()));
    return {QPoint(x, y), tamanho};
}

void MantemAbaixoDoMenu(QWidget* janela)
{
    janela->setProperty(AbaixoDoMenu, true);
}

void AcompanhaGeometria(QWidget* janela)
{
    PedidosDe(janela->window());
}

bool Emoldurada(const QWidget* janela)
{
    const QWindow* nativa = janela->window()->windowHandle();
    return nativa && nativa->isExposed() && MolduraConhecida(janela);
}

bool NoLugarPedido(const QWidget* janela)
{
    const QWidget* topo = janela->window();
    const QWindow* nativa = topo->windowHandle();
    return !nativa || nativa->geometry() == GeometriaPedida(topo);
}

bool MolduraConhecida(const QWidget* janela)
{
    const QWidget* topo = janela->window();
    return topo->windowFlags().testFlag(Qt::FramelessWindowHint) ||
           MargensDoGerenciador(topo).has_value();
}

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
    PoeDentro(topo, QuadroDe(topo).topLeft());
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
        AcompanhaGeometria(janela);
        janela->installEventFilter(this);
    }

    void colocaAgora() { coloca(); }

    // Places the window at the next turn of the event loop; a placement again (deNovo) only
    // if nobody moved the window since the last one.
    void agenda(bool deNovo = false)
    {
        ++pendentes_;
        QTimer::singleShot(0, this, [this, deNovo] {
            --pendentes_;
            const PedidosDaJanela* pedidos = janela_->isWindow() ? PedidosDe(janela_) : nullptr;
            if (janela_->isVisible() && (!deNovo || !pedidos || !pedidos->movidaDeFora()))
                coloca();
        });
    }

    // Placed in this showing, with its frame known for a window of its own, and no placement
    // still to run.
    bool concluida() const
    {
        return pendentes_ == 0 && colocada_ && (!janela_->isWindow() || emolduradaAoColocar_);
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
        } else if (e->type() == QEvent::Resize && !e->spontaneous() && janela_->isWindow() &&
                   janela_->isVisible()) {
            // A window that grows once placed (its lists filled, a panel shown) is kept whole
            // on the screen where it stands. Before the window manager framed it, the placement
            // that follows the framing does it, with the real frame. The window system's own
            // news of a size (its answer to an older request, the user's drag) moves nothing.
            QTimer::singleShot(0, this, [this] {
                if (janela_->isVisible() && Emoldurada(janela_))
                    MantemNaAreaVisivel(janela_);
            });
        } else if (e->type() == QEvent::Hide) {
            emolduradaAoColocar_ = false;
            colocada_ = false;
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
        if (Emoldurada(janela_)) {
            emolduradaAoColocar_ = true;
            // Moved meanwhile by someone else than the placement, it stays there.
            agenda(true);
        }
    }

    void coloca()
    {
        if (janela_->isWindow())
            emolduradaAoColocar_ = Emoldurada(janela_);
        colocada_ = true;
        coloca_(janela_);
        if (PedidosDaJanela* pedidos = janela_->isWindow() ? PedidosDe(janela_) : nullptr)
            pedidos->esquece();
    }

    QWidget* janela_;
    std::function<void(QWidget*)> coloca_;
    bool emolduradaAoColocar_ = false;
    bool colocada_ = false;
    int pendentes_ = 0;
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

bool ColocacaoConcluida(const QWidget* janela)
{
    const ColocaACadaExibicao* colocacao = ColocacaoDe(janela);
    return !colocacao || colocacao->concluida();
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
