/*
 * Previews a report on a white sheet under a bar of buttons, and prints it from there. Activating
 * the window takes the model, sizes the sheet and goes to page 1. A page change blanks the sheet
 * and starts a short timer, whose redesenha records the page's drawing and hands it to the sheet
 * to paint. The scroll bars hold the sheet's offset: the wheel, the page keys and dragging all end
 * in posicionaFolha. Printing goes to ImprimeModelo with the model on display.
 */
#include "frmImpressao.h"

#include "DocumentoImpressao.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/SemFalhaBanco.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Sheet sizes of the preview in twips (about 215 x 301 mm).
constexpr int LadoMenor = 12200;
constexpr int LadoMaior = 17050;
// An inch is 1440 twips or 25.4 mm.
constexpr double MmPorTwip = 25.4 / 1440;
// Top of the sheet under the button bar.
constexpr int TopoFolha = 840;

// Buttons stand 960 twips apart and are 975 wide, so each covers its neighbour's edge by 15 twips.
QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai, int indice)
{
    auto* botao = Nomeado(new QPushButton(texto, pai), nome);
    botao->setGeometry(TwipsEmPixels(960 * indice, pai), 0, TwipsEmPixels(975, pai),
                       TwipsEmPixels(855, pai));
    return botao;
}

// Lights are 465 twips wide at steps of 480, which leaves a gap of 15; the tenth ends at 5025,
// inside the panel's 5415.
QFrame* Luz(QWidget* pai, int indice)
{
    auto* luz = Nomeado(new QFrame(pai), QStringLiteral("shpAndamento%1").arg(indice));
    luz->setGeometry(TwipsEmPixels(240 + 480 * indice, pai), TwipsEmPixels(720, pai),
                     TwipsEmPixels(465, pai), TwipsEmPixels(135, pai));
    luz->setAutoFillBackground(true);
    luz->setStyleSheet(QStringLiteral("background: rgb(64, 64, 64);"));
    return luz;
}

} // namespace

// The sheet keeps a pointer to the window because it receives the mouse but leaves dragging and
// scrolling to the window.
FolhaRelatorio::FolhaRelatorio(frmImpressao* janela, QWidget* parent)
    : QWidget(parent), janela_(janela)
{
    setObjectName(QStringLiteral("picRelatorio"));
    setCursor(Qt::OpenHandCursor);
    setAutoFillBackground(true);
}

void FolhaRelatorio::dimensiona(QPageLayout::Orientation orientacao)
{
    const bool paisagem = orientacao == QPageLayout::Landscape;
    const int largura = paisagem ? LadoMaior : LadoMenor;
    const int altura = paisagem ? LadoMenor : LadoMaior;
    // The width is kept in millimetres beside the size in pixels, so paintEvent can get its scale
    // from the two. A portrait sheet 813 pixels wide gives 813 / 215.2, about 3.78 pixels per
    // millimetre.
    larguraMm_ = largura * MmPorTwip;
    resize(TwipsEmPixels(largura, this), TwipsEmPixels(altura, this));
}

// Dropping the drawing leaves the sheet blank until the next redraw, so the page before is not
// taken for the new one.
void FolhaRelatorio::limpa()
{
    desenho_.clear();
    update();
}

void FolhaRelatorio::desenha(const DesenhoPagina& desenho)
{
    // A redraw draws the page over itself, which leaves the sheet as it was.
    desenho_ = desenho;
    update();
}

// Paints from the stored drawing alone, so uncovering or moving the sheet never runs the model
// again.
void FolhaRelatorio::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    PintaDesenho(pintor, desenho_, width() / larguraMm_);
}

void FolhaRelatorio::mousePressEvent(QMouseEvent*)
{
    setCursor(Qt::ClosedHandCursor);
    janela_->arrastaInicio();
}

void FolhaRelatorio::mouseMoveEvent(QMouseEvent* e)
{
    // The position is relative to the sheet, which itself moves during the drag; arrastaMove
    // allows for that.
    janela_->arrastaMove(e->buttons(), e->position().toPoint());
}

void FolhaRelatorio::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::OpenHandCursor);
    janela_->arrastaFim();
}

void FolhaRelatorio::wheelEvent(QWheelEvent* e)
{
    // The scroll bars belong to the window, so the wheel turned over the sheet is passed on to it.
    QApplication::sendEvent(janela_, e);
}

frmImpressao::frmImpressao(const QString& nome, const QString& titulo,
                           std::shared_ptr<ModeloImpressao> modelo, QWidget* parent, bool comEmail)
    : FormularioDialogo(parent), modelo_(std::move(modelo))
{
    setObjectName(nome);
    setWindowTitle(titulo);
    // The window deletes itself when closed, so it must be created with new and not be used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // Wide enough for a landscape sheet, with 40 pixels to spare.
    resize(TwipsEmPixels(LadoMaior, this) + 40, TwipsEmPixels(10000, this));

    picRelatorio = new FolhaRelatorio(this, this);
    picRelatorio->move(0, TwipsEmPixels(TopoFolha, this));

    fraComandos = Nomeado(new QFrame(this), QStringLiteral("fraComandos"));
    fraComandos->setAutoFillBackground(true);
    fraComandos->setStyleSheet(
        QStringLiteral("QFrame#fraComandos { background: rgb(224, 224, 224); }"));
    fraComandos->setGeometry(0, 0, width(), TwipsEmPixels(890, this));
    cmdPrimeira = Botao(QStringLiteral("cmdPrimeira"), QStringLiteral("&Primeira"), fraComandos, 0);
    cmdRetornar = Botao(QStringLiteral("cmdRetornar"), QStringLiteral("&Retornar"), fraComandos, 1);
    cmdImprimir = Botao(QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"), fraComandos, 2);
    cmdSelecionar =
        Botao(QStringLiteral("cmdSelecionar"), QStringLiteral("&Selecionar"), fraComandos, 3);
    cmdAvancar = Botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar"), fraComandos, 4);
    cmdUltima = Botao(QStringLiteral("cmdUltima"), QStringLiteral("&Última"), fraComandos, 5);
    cmdFechar = Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"), fraComandos, 6);
    // The bar must stay above the sheet, which slides under it when scrolled up and already starts
    // 50 twips behind its lower edge.
    fraComandos->raise();

    barraVertical = Nomeado(new QScrollBar(Qt::Vertical, this), QStringLiteral("vsbFolha"));
    barraHorizontal = Nomeado(new QScrollBar(Qt::Horizontal, this), QStringLiteral("hsbFolha"));
    for (QScrollBar* barra : {barraVertical, barraHorizontal}) {
        barra->setSingleStep(20);
        // Any change of a bar's value moves the sheet, whether it comes from the mouse, the wheel
        // or a key.
        connect(barra, &QScrollBar::valueChanged, this, &frmImpressao::posicionaFolha);
    }
    // Needs the sheet and both bars to exist, as it reads the sizes of all three.
    ajustaBarras();

    timAtualiza = new QTimer(this);
    timAtualiza->setObjectName(QStringLiteral("timAtualiza"));
    timAtualiza->setSingleShot(true);
    timAtualiza->setInterval(100);
    connect(timAtualiza, &QTimer::timeout, this, &frmImpressao::redesenha);

    // The waiting panel exists only in windows with e-mail; mostraEspera does nothing without it.
    if (comEmail) {
        cmdEmail = Nomeado(new QPushButton(QStringLiteral("&E-mail"), fraComandos),
                           QStringLiteral("cmdEmail"));
        cmdEmail->setGeometry(TwipsEmPixels(6840 + 960, this), 0, TwipsEmPixels(975, this),
                              TwipsEmPixels(855, this));
        criaPainelEspera();
        connect(cmdEmail, &QPushButton::clicked, this,
                [this] { SemFalhaBanco([this] { enviaEmail(); }); });
    }

    connect(cmdPrimeira, &QPushButton::clicked, this, [this] { vaiParaPagina(1); });
    connect(cmdRetornar, &QPushButton::clicked, this,
            [this] { SemFalhaBanco([this] { retorna(); }); });
    connect(cmdAvancar, &QPushButton::clicked, this,
            [this] { SemFalhaBanco([this] { avanca(); }); });
    connect(cmdUltima, &QPushButton::clicked, this,
            [this] { vaiParaPagina(std::max(1, totalPaginas())); });
    connect(cmdImprimir, &QPushButton::clicked, this,
            [this] { SemFalhaBanco([this] { imprime(); }); });
    connect(cmdSelecionar, &QPushButton::clicked, this, [this] {
        if (QWidget* escolha = CriaJanela(QStringLiteral("frmSelImpressora"), this))
            if (auto* dialogo = qobject_cast<QDialog*>(escolha)) {
                dialogo->exec();
                // The dialog is deleted here once exec returns, so it must not also delete itself
                // on closing.
                delete dialogo;
            }
    });
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds the panel hidden and its timer stopped; mostraEspera shows the one and starts the other.
void frmImpressao::criaPainelEspera()
{
    picBarraEspera = Nomeado(new QFrame(this), QStringLiteral("picBarraEspera"));
    picBarraEspera->setStyleSheet(
        QStringLiteral("QFrame#picBarraEspera { background: rgb(224, 224, 224); }"));
    picBarraEspera->setGeometry(TwipsEmPixels(1320, this), TwipsEmPixels(1440, this),
                                TwipsEmPixels(5415, this), TwipsEmPixels(2175, this));
    auto* titulo = new QLabel(QStringLiteral("Gerando conteúdo HTML"), picBarraEspera);
    titulo->move(TwipsEmPixels(240, this), TwipsEmPixels(120, this));
    auto* nota = new QLabel(QStringLiteral("Esta operação pode demorar um pouco, dependendo do "
                                           "tamanho \ndo relatório. Caso queira, você pode fechar "
                                           "a tela e continuar usando\no Varnel, o seu e-mail "
                                           "será enviado normalmente (Exceto em casos\ncom "
                                           "problema na internet ou e-mail incorreto)."),
                            picBarraEspera);
    nota->move(TwipsEmPixels(240, this), TwipsEmPixels(960, this));
    for (int i = 0; i < 10; ++i)
        shpAndamento << Luz(picBarraEspera, i);
    picBarraEspera->hide();
    timProgresso = new QTimer(this);
    timProgresso->setObjectName(QStringLiteral("timProgresso"));
    timProgresso->setInterval(50);
    connect(timProgresso, &QTimer::timeout, this, &frmImpressao::avancaLuz);
}

// Each tick darkens one light and greys the others, so a dark light runs along the row. At 50 ms a
// tick the ten lights take half a second, then luz_ goes from 9 back to 0. That 10 must match the
// number of lights criaPainelEspera makes.
void frmImpressao::avancaLuz()
{
    for (int i = 0; i < shpAndamento.size(); ++i)
        shpAndamento[i]->setStyleSheet(i == luz_
                                           ? QStringLiteral("background: rgb(64, 64, 64);")
                                           : QStringLiteral("background: rgb(128, 128, 128);"));
    luz_ = (luz_ + 1) % 10;
}

void frmImpressao::mostraEspera(bool sim)
{
    if (!picBarraEspera)
        return;
    picBarraEspera->setVisible(sim);
    picBarraEspera->raise();
    if (sim)
        timProgresso->start();
    else
        timProgresso->stop();
    // Lets the panel appear or vanish at once, even if the caller goes on working without
    // returning to the event loop. Other events, clicks included, may be handled inside this call.
    QApplication::processEvents();
}

// Runs the factory, when there is one, before leDados and before anything on the sheet changes. A
// failure therefore returns with the page and its drawing still in place.
void frmImpressao::aoAtivar()
{
    // A report that cannot be read shows the failure over the sheet of the report before.
    if (!SemFalhaBanco([this] {
            if (fabrica_)
                modelo_ = fabrica_();
            leDados();
        }))
        return;
    // A report without lines shows no empty sheet: the user is told and the window goes.
    if (modelo_ && !modelo_->temLinhas()) {
        AvisaNadaAImprimir();
        // The close waits for the event loop, so the window does not go while its activation is
        // still being handled.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // The sheet takes its size before ajustaBarras, which computes the scroll ranges from it.
    picRelatorio->dimensiona(modelo_ ? modelo_->orientacao() : QPageLayout::Portrait);
    if (!isMinimized() && width() > TwipsEmPixels(100, this))
        fraComandos->resize(width(), fraComandos->height());
    ajustaBarras();
    vaiParaPagina(1);
}

void frmImpressao::showEvent(QShowEvent* e)
{
    // Only a show made by the program asks for activation; a spontaneous one, such as the window
    // system restoring a minimized window, does not.
    FormularioDialogo::showEvent(e);
    // The sheet is set up when the window becomes the active one: shown, it asks to be, as a
    // window manager may leave a new window inactive (and without one nothing activates it).
    if (!e->spontaneous())
        activateWindow();
}

void frmImpressao::resizeEvent(QResizeEvent* e)
{
    FormularioDialogo::resizeEvent(e);
    // A minimized or very narrow window keeps the bar's last width.
    if (!isMinimized() && width() > TwipsEmPixels(100, this))
        fraComandos->resize(width(), fraComandos->height());
    ajustaBarras();
    pedeRedesenho();
}

// Fits the bars to the window and the sheet, then moves the sheet to where the bars say. It must
// run after any change to the size of either, or to the sheet's position.
void frmImpressao::ajustaBarras()
{
    const int topo = TwipsEmPixels(TopoFolha, this);
    const int lado = barraVertical->sizeHint().width();
    const int baixo = barraHorizontal->sizeHint().height();
    barraVertical->setGeometry(width() - lado, topo, lado, std::max(0, height() - topo - baixo));
    barraHorizontal->setGeometry(0, height() - baixo, std::max(0, width() - lado), baixo);
    // Setting ranges and values would emit valueChanged and move the sheet while one bar is still
    // out of date. The signals stay blocked to the end of the method, so posicionaFolha is called
    // by hand below.
    const QSignalBlocker v(barraVertical), h(barraHorizontal);
    const int alturaVisivel = height() - topo - baixo;
    const int larguraVisivel = width() - lado;
    // The range is the part that does not fit: a sheet 1137 pixels high with 600 visible scrolls
    // from 0 to 537. A sheet that fits gets 0 and cannot scroll.
    barraVertical->setRange(0, std::max(0, picRelatorio->height() - alturaVisivel));
    barraVertical->setPageStep(std::max(1, alturaVisivel));
    barraHorizontal->setRange(0, std::max(0, picRelatorio->width() - larguraVisivel));
    barraHorizontal->setPageStep(std::max(1, larguraVisivel));
    // A drag may hold the sheet above the bar's reach: the bar shows the nearest value.
    barraVertical->setValue(topo - picRelatorio->y());
    barraHorizontal->setValue(-picRelatorio->x());
    posicionaFolha();
    barraVertical->raise();
    barraHorizontal->raise();
}

void frmImpressao::posicionaFolha()
{
    picRelatorio->move(-barraHorizontal->value(),
                       TwipsEmPixels(TopoFolha, this) - barraVertical->value());
}

void frmImpressao::wheelEvent(QWheelEvent* e)
{
    QScrollBar* barra = e->modifiers() & Qt::ShiftModifier ? barraHorizontal : barraVertical;
    const int passos = e->angleDelta().y() / 120;
    // One notch is 120 units and moves three steps of 20, so 60 pixels; Shift turns the same
    // movement sideways. The bar itself keeps the value within its range.
    barra->setValue(barra->value() - passos * 3 * barra->singleStep());
    e->accept();
}

void frmImpressao::keyPressEvent(QKeyEvent* e)
{
    // A page step is the visible height that ajustaBarras set, so it follows the window's size.
    if (e->key() == Qt::Key_PageDown)
        barraVertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (e->key() == Qt::Key_PageUp)
        barraVertical->triggerAction(QAbstractSlider::SliderPageStepSub);
    else
        FormularioDialogo::keyPressEvent(e);
}

// A running timer is left alone, not restarted, so a steady stream of requests, as in a resize,
// still gets a redraw after 100 ms instead of putting it off. Requests made meanwhile share that
// redraw.
void frmImpressao::pedeRedesenho()
{
    if (!timAtualiza->isActive())
        timAtualiza->start();
}

void frmImpressao::vaiParaPagina(int p)
{
    picRelatorio->limpa();
    // Only the lower end is held here; the upper one is left to the callers. The page is set
    // before paginaMudou and the redraw, which reads pagina_ when the timer fires.
    pagina_ = std::max(1, p);
    paginaMudou();
    pedeRedesenho();
}

void frmImpressao::avanca()
{
    // On the last page it stays: on page 3 of 3, the smaller of 4 and 3 is 3.
    vaiParaPagina(std::min(pagina_ + 1, std::max(1, totalPaginas())));
}

void frmImpressao::retorna()
{
    // From page 1 this asks for page 0, which vaiParaPagina raises to 1.
    vaiParaPagina(pagina_ - 1);
}

void frmImpressao::imprime()
{
    // The window takes a new snapshot each time it is activated again, which may happen while
    // the file dialog of the print is open: the print keeps the model it started with.
    const std::shared_ptr<ModeloImpressao> modelo = modelo_;
    if (!modelo || !ImprimeModelo(*modelo))
        return;
    // The preview goes back to the first page only after a successful print; a cancelled or failed
    // one keeps the current page.
    vaiParaPagina(1);
}

void frmImpressao::redesenha()
{
    // Cancels a waiting request when called directly, as this redraw already serves it.
    timAtualiza->stop();
    if (modelo_)
        SemFalhaBanco(
            [this] { picRelatorio->desenha(DesenhaPagina(*modelo_, pagina_, Destino::Previa)); });
}

void frmImpressao::arrastaInicio() {}

void frmImpressao::arrastaMove(Qt::MouseButtons botoes, const QPoint& posicaoNaFolha)
{
    if (botoes != Qt::LeftButton) {
        origemArraste_ = {};
        pedeRedesenho();
        return;
    }
    if (origemArraste_.x() == 0)
        origemArraste_ = posicaoNaFolha;
    // Positions come in the sheet's own coordinates, so its place is added to them. With the sheet
    // at -100, grabbed at 300 and the pointer now at 320, the new top is -80, which puts the
    // grabbed point back under the pointer.
    QPoint lugar = picRelatorio->pos();
    const int topo = lugar.y() - origemArraste_.y() + posicaoNaFolha.y();
    // Each direction is tested alone, and the sheet follows only while it would pass both edges of
    // the window. A sheet narrower than the window therefore never moves sideways.
    if (topo < 0 && topo + picRelatorio->height() > height())
        lugar.setY(topo);
    const int esquerda = lugar.x() - origemArraste_.x() + posicaoNaFolha.x();
    if (esquerda < 0 && esquerda + picRelatorio->width() > width())
        lugar.setX(esquerda);
    picRelatorio->move(lugar);
    // Brings the bars to the sheet's new place, and the sheet back within their range if it went
    // beyond.
    ajustaBarras();
    pedeRedesenho();
}

void frmImpressao::arrastaFim()
{
    pedeRedesenho();
}
