#include "QuadroPrincipal.h"
#include "DonoDaJanela.h"

#include "CentralizaJanela.h"
#include "core/programa/EstadoPrograma.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

namespace {

QPointer<QuadroPrincipal> quadroAtual;

QTimer* Temporizador(QObject* dono, const QString& nome, int intervalo)
{
    auto* t = new QTimer(dono);
    t->setObjectName(nome);
    t->setInterval(intervalo);
    return t;
}

void TextoPainel(const QString& chave, const QString& prefixo, const QString& valor,
                 const QString& vazio)
{
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        if (QLabel* p = quadro->painel(chave))
            p->setText(prefixo + (valor.isEmpty() ? vazio : valor));
}

// Where the user is in a control: the current row of a list, else the whole control.
QRect LugarDoFoco(QWidget* controle, QWidget* referencia)
{
    if (auto* lista = qobject_cast<QAbstractItemView*>(controle))
        if (const QModelIndex atual = lista->currentIndex(); atual.isValid()) {
            const QRect linha = lista->visualRect(atual);
            if (linha.isValid())
                return QRect(lista->viewport()->mapTo(referencia, linha.topLeft()), linha.size());
        }
    return QRect(controle->mapTo(referencia, QPoint(0, 0)), controle->size());
}

// The work area scrolls to the place of the focus in a work window standing partly beyond its
// edges (taller than the area, or moved past it), so what the keys reach is shown.
void MostraFocoNaArea(QMdiArea* area, QWidget* controle)
{
    if (!controle || !area->isAncestorOf(controle) || controle->isWindow())
        return;
    QWidget* vista = area->viewport();
    if (!vista->isAncestorOf(controle))
        return;
    const QRect lugar = LugarDoFoco(controle, vista);
    const QRect visivel = vista->rect();
    const auto desvio = [](int inicio, int fim, int de, int ate) {
        if (fim - inicio > ate - de || inicio < de)
            return inicio - de;
        return fim > ate ? fim - ate : 0;
    };
    const int dx = desvio(lugar.left(), lugar.right(), visivel.left(), visivel.right());
    const int dy = desvio(lugar.top(), lugar.bottom(), visivel.top(), visivel.bottom());
    if (dx)
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + dx);
    if (dy)
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

// Follows the focus, and the current row of the list that holds it, in the work area.
void AcompanhaFocoNaArea(QMdiArea* area)
{
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* agora) {
        MostraFocoNaArea(area, agora);
        auto* lista = qobject_cast<QAbstractItemView*>(agora);
        if (!lista || !lista->selectionModel() || lista->property("focoNaArea").toBool())
            return;
        lista->setProperty("focoNaArea", true);
        QObject::connect(lista->selectionModel(), &QItemSelectionModel::currentChanged, area,
                         [area, lista = QPointer<QAbstractItemView>(lista)] {
                             // Once the list has scrolled to its new row itself.
                             QTimer::singleShot(0, area, [area, lista] {
                                 if (lista && lista->hasFocus())
                                     MostraFocoNaArea(area, lista);
                             });
                         });
    });
}

// Keeps a dialog inside the visible area once, after its next showing. Not before: a question it
// asks while it loads (a message's own event loop) would place it then, and a dialog placed
// before it shows is not centred over its parent any more.
class MantemAoMostrar : public QObject {
public:
    explicit MantemAoMostrar(QWidget* janela) : QObject(janela), janela_(janela)
    {
        AcompanhaGeometria(janela);
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !e->spontaneous()) {
            QTimer::singleShot(0, janela_, [janela = janela_] { MantemNaAreaVisivel(janela); });
            janela_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* janela_;
};

void MostraDialogo(QDialog* dialogo, bool modal)
{
    // Placed once shown, whatever place the dialog gave itself.
    new MantemAoMostrar(dialogo);
    if (!modal) {
        dialogo->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialogo, &QDialog::finished, dialogo, &QObject::deleteLater);
        dialogo->show();
        return;
    }
    QPointer<QDialog> guarda(dialogo);
    // The program's window it was opened from takes the turn back when it closes (a preview
    // without a parent would otherwise leave it to the window manager's choice).
    const QPointer<QWidget> dono = DonoDaJanela();
    dialogo->exec();
    if (guarda)
        guarda->deleteLater();
    VoltaAoDono(dono);
}

} // namespace

QuadroPrincipal::QuadroPrincipal(QWidget* parent)
    : QMainWindow(parent), areaJanelas(new QMdiArea), clbIcones(new QToolBar),
      clbSideIcon(new QFrame), staMensagem(new QStatusBar),
      timHorairo(Temporizador(this, QStringLiteral("timHorairo"), 500)),
      timDesliza(Temporizador(this, QStringLiteral("timDesliza"), 35)),
      timDeslizaVolta(Temporizador(this, QStringLiteral("timDeslizaVolta"), 5)),
      timNotificaAlerta(Temporizador(this, QStringLiteral("timNotificaAlerta"), 8000))
{
    setObjectName(QStringLiteral("mdiPrincipal"));
    areaJanelas->setObjectName(QStringLiteral("areaJanelas"));
    // A work window taller than the area is scrolled to, not cut.
    areaJanelas->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    clbIcones->setObjectName(QStringLiteral("clbIcones"));
    clbSideIcon->setObjectName(QStringLiteral("clbSideIcon"));
    staMensagem->setObjectName(QStringLiteral("staMensagem"));
    defineLarguraLateral(larguraLateral_);
    AcompanhaFocoNaArea(areaJanelas);
    quadroAtual = this;
}

QuadroPrincipal::~QuadroPrincipal()
{
    // The work windows close with their frame after this: none of them may reach it then.
    if (quadroAtual == this)
        quadroAtual = nullptr;
}

QuadroPrincipal* QuadroPrincipal::atual()
{
    return quadroAtual;
}

void QuadroPrincipal::defineLarguraLateral(int twips)
{
    larguraLateral_ = twips;
    clbSideIcon->setFixedWidth(twips / TwipsPorPixel);
    if (conteudoLateral) {
        // The handle keeps the collapsed bar's width.
        const int livre = clbSideIcon->width() - 2 * clbSideIcon->frameWidth() -
                          LarguraLateralRecolhida / TwipsPorPixel;
        conteudoLateral->setVisible(livre >= conteudoLateral->minimumSizeHint().width());
    }
}

void QuadroPrincipal::recolheBarraLateral()
{
    defineLarguraLateral(LarguraLateralRecolhida);
    timDesliza->stop();
    timDeslizaVolta->stop();
}

QLabel* QuadroPrincipal::painel(int indice) const
{
    return indice >= 1 && indice <= paineis_.size() ? paineis_[indice - 1] : nullptr;
}

QLabel* QuadroPrincipal::painel(const QString& chave) const
{
    for (QLabel* p : paineis_)
        if (p->objectName() == chave)
            return p;
    return nullptr;
}

QAction* QuadroPrincipal::itemMenu(const QString& nome) const
{
    return findChild<QAction*>(nome);
}

QLabel* QuadroPrincipal::acrescentaPainel(const QString& chave, const QString& texto,
                                          const QString& dica, const QPixmap& imagem)
{
    auto* p = new QLabel(texto);
    p->setObjectName(chave);
    p->setToolTip(dica);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    if (!imagem.isNull()) {
        // The picture in a layout of its own at the panel's left; the text is indented past it.
        auto* figura = new QLabel(p);
        figura->setObjectName(chave + QStringLiteral("Imagem"));
        figura->setPixmap(imagem);
        auto* linha = new QHBoxLayout(p);
        linha->setContentsMargins(p->frameWidth() + 2, 0, 0, 0);
        linha->addWidget(figura);
        linha->addStretch();
        p->setIndent(imagem.deviceIndependentSize().toSize().width() + 6);
    }
    const bool relogio = chave == QStringLiteral("tempo");
    if (!relogio)
        p->setMinimumWidth(p->sizeHint().width());
    staMensagem->addWidget(p, relogio ? 1 : 0);
    paineis_.append(p);
    return p;
}

void AtualizaBarraStatus()
{
    TextoPainel(QStringLiteral("usuario"), QStringLiteral("Usuário: "), NomeUsuarioAtual,
                QStringLiteral("Nenhum"));
    AtualizaBarraStatusEmpresa();
}

void AtualizaBarraStatusEmpresa()
{
    TextoPainel(QStringLiteral("empresa"), QStringLiteral("Empresa: "), NomeEmpresaAtual,
                QStringLiteral("Nenhuma"));
}

void MostraJanela(QWidget* janela, bool modal)
{
    if (auto* dialogo = qobject_cast<QDialog*>(janela)) {
        MostraDialogo(dialogo, modal);
        return;
    }
    janela->setAttribute(Qt::WA_DeleteOnClose);
    QuadroPrincipal* quadro = QuadroPrincipal::atual();
    if (!modal && quadro) {
        // The frame keeps the size the window gave itself, not just what its layout needs.
        const QSize tamanho = janela->testAttribute(Qt::WA_Resized) ? janela->size() : QSize();
        QPointer<QMdiSubWindow> sub = quadro->areaJanelas->addSubWindow(janela);
        QPointer<QWidget> aberta(janela);
        // A window that closes itself takes its frame with it.
        QObject::connect(janela, &QObject::destroyed, sub, &QObject::deleteLater);
        sub->show();
        // Its showing may already have closed it.
        if (tamanho.isValid() && sub && aberta)
            sub->resize(sub->size() + tamanho.expandedTo(aberta->size()) - aberta->size());
        if (aberta) {
            MantemNaAreaVisivel(aberta);
            ColocaJaMostrada(aberta);
        }
        return;
    }
    // A modal one is a dialog to the window manager, which keeps it over the window it is
    // transient for; a plain window is raised under the main window when another opens over it.
    janela->setWindowFlags((janela->windowFlags() & ~Qt::WindowType_Mask) |
                           (modal ? Qt::Dialog : Qt::Window));
    // A window of its own opens centred over the main window, as the dialogs do, unless it
    // places itself.
    CentralizaJanela(janela);
    QTimer::singleShot(0, janela, [janela] { MantemNaAreaVisivel(janela); });
    if (!modal) {
        janela->show();
        return;
    }
    janela->setWindowModality(Qt::ApplicationModal);
    // It stays above the window it is opened from (a register over the entry window): the
    // modal window under way, else the active one (a message just closed may leave none active).
    const QPointer<QWidget> dono = DonoDaJanela();
    FicaSobreODono(janela, dono);
    QEventLoop espera;
    QObject::connect(janela, &QObject::destroyed, &espera, &QEventLoop::quit);
    janela->show();
    espera.exec();
    VoltaAoDono(dono);
}

void LiberaBarraLateral()
{
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        quadro->clbSideIcon->setEnabled(true);
}
