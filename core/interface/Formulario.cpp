#include "Formulario.h"

#include "CaixasSomenteLeitura.h"
#include "ColunasLista.h"
#include "LarguraTitulo.h"
#include "OrdemDeLeitura.h"
#include "TeclasControle.h"
#include "TrabalhoDigitado.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace {

// The program's current form: the last form whose window became the active one.
QPointer<QWidget> formularioAtual;

// Whether the form is what the user is working in now: its window is the active one and, in
// an MDI area, its sub-window is the active sub-window.
bool EmUso(const QWidget* janela)
{
    if (!janela->isVisible() || !janela->isActiveWindow())
        return false;
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(janela->parentWidget()))
        return sub->windowState().testFlag(Qt::WindowActive);
    return janela->isWindow();
}

// A sub-window first activated with the focus on its frame gives it to the form's first control
// in reading order, as a window shown on its own does: typing goes into the form.
void FocoNoPrimeiroControle(QWidget* janela)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    if (!sub || !janela->isVisible() || janela->isAncestorOf(QApplication::focusWidget()))
        return;
    if (QWidget* primeiro = PrimeiroNaLeitura(janela))
        primeiro->setFocus(Qt::TabFocusReason);
}

// The window's focus chain in the form's reading order, so that the window system's first focus
// and Qt's own walks agree with Tab.
void CadeiaNaLeitura(QWidget* janela)
{
    QWidget* anterior = nullptr;
    for (QWidget* w : OrdemDeLeitura(janela)) {
        if (anterior)
            QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
}

} // namespace

void CicloFormulario::carrega()
{
    if (carregado_)
        return;
    carregado_ = true;
    primeiraAtivacao_ = true;
    aoCarregar();
    AcompanhaColunasListas(janela_);
    // In a dialog neither a lookup's "...", the help button nor a button that cancels or closes
    // is the button Enter presses from a box: only a focused one takes Enter
    // (EnterPressionaBotoes).
    if (qobject_cast<QDialog*>(janela_))
        for (QPushButton* botao : janela_->findChildren<QPushButton*>())
            if (NuncaPadraoNoDialogo(botao) && (!botao->isDefault() || CancelaOuFecha(botao))) {
                botao->setDefault(false);
                botao->setAutoDefault(false);
            }
    TeclasDeAcessoQueFaltam(janela_);
    EnterPressionaBotoes(janela_);
    TeclasDeAcessoDosFormularios();
    CaixasSomenteLeituraSemFoco(janela_);
    CaixasDeVariasLinhasPassamOTab(janela_);
    LarguraParaOTitulo(janela_);
    TrabalhoDigitado::acompanha(janela_);
}

void CicloFormulario::mostrado()
{
    CadeiaNaLeitura(janela_);
}

void CicloFormulario::talvezAtivo()
{
    if (formularioAtual == janela_ || !EmUso(janela_))
        return;
    formularioAtual = janela_;
    aoAtivar();
    if (std::exchange(primeiraAtivacao_, false))
        FocoNoPrimeiroControle(janela_);
}

void CicloFormulario::ocultado()
{
    if (formularioAtual == janela_)
        formularioAtual = nullptr;
}

bool CicloFormulario::descarrega(bool perguntar)
{
    if (!carregado_)
        return true;
    // A close the form asks for from within the question's own save waits for the close that
    // asked, which then goes on.
    if (TrabalhoDigitado* t = TrabalhoDigitado::da(janela_); t && t->emPergunta())
        return false;
    if (perguntar && !PodeFechar(janela_))
        return false;
    if (!aoDescarregar())
        return false;
    carregado_ = false;
    return true;
}

Formulario::Formulario(QWidget* parent) : QWidget(parent), CicloFormulario(this) {}

void Formulario::setVisible(bool visivel)
{
    if (visivel)
        carrega();
    QWidget::setVisible(visivel);
}

bool Formulario::event(QEvent* e)
{
    const bool tratado = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate)
        talvezAtivo();
    // Placed in an MDI sub-window: follow its activation among the other sub-windows.
    if (e->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    &Formulario::estadoSubJanelaMudou, Qt::UniqueConnection);
    return tratado;
}

bool Formulario::focusNextPrevChild(bool frente)
{
    return PassaNaLeitura(this, frente) || QWidget::focusNextPrevChild(frente);
}

void Formulario::keyPressEvent(QKeyEvent* e)
{
    // Esc that no control took closes a form shown modally, as it closes a dialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && isWindow() &&
        windowModality() != Qt::NonModal) {
        e->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Formulario::showEvent(QShowEvent* e)
{
    // A sub-window shown by its own show() does not pass through the form's setVisible.
    carrega();
    QWidget::showEvent(e);
    mostrado();
}

void Formulario::hideEvent(QHideEvent* e)
{
    // Spontaneous hiding is the whole program being minimised: the form stays current.
    if (!e->spontaneous())
        ocultado();
    QWidget::hideEvent(e);
}

void Formulario::closeEvent(QCloseEvent* e)
{
    if (TrabalhoDigitado* t = TrabalhoDigitado::da(this); t && t->emPergunta()) {
        t->pedeFechar(0);
        e->ignore();
        return;
    }
    if (!descarrega()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void Formulario::estadoSubJanelaMudou(Qt::WindowStates antes, Qt::WindowStates agora)
{
    if (agora.testFlag(Qt::WindowActive) && !antes.testFlag(Qt::WindowActive))
        talvezAtivo();
}

FormularioDialogo::FormularioDialogo(QWidget* parent) : QDialog(parent), CicloFormulario(this) {}

void FormularioDialogo::setVisible(bool visivel)
{
    if (visivel)
        carrega();
    QDialog::setVisible(visivel);
}

void FormularioDialogo::done(int resultado)
{
    if (TrabalhoDigitado* t = TrabalhoDigitado::da(this); t && t->emPergunta()) {
        t->pedeFechar(resultado);
        return;
    }
    // The dialog's own accept follows its action: only a rejection is the user's close.
    if (!descarrega(resultado != QDialog::Accepted))
        return;
    TrabalhoDigitado* t = TrabalhoDigitado::da(this);
    const int pedido = t ? t->tomaPedidoDeFechar() : -1;
    QDialog::done(pedido >= 0 ? pedido : resultado);
}

bool FormularioDialogo::event(QEvent* e)
{
    const bool tratado = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        talvezAtivo();
    return tratado;
}

bool FormularioDialogo::focusNextPrevChild(bool frente)
{
    return PassaNaLeitura(this, frente) || QDialog::focusNextPrevChild(frente);
}

void FormularioDialogo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    mostrado();
}

void FormularioDialogo::hideEvent(QHideEvent* e)
{
    if (!e->spontaneous())
        ocultado();
    QDialog::hideEvent(e);
}

void FormularioDialogo::closeEvent(QCloseEvent* e)
{
    // A shown dialog closes through reject(), and so through done().
    if (isVisible())
        QDialog::closeEvent(e);
    else if (!descarrega())
        e->ignore();
}
