#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// The waits for a modal window still pending (QuandoModal, teclado::NoModal). A test whose
// window never came ends them as it ends (FimDoTeste), so none acts on the next test's windows.
inline QList<QPointer<QTimer>>& EsperasDeModal()
{
    static QList<QPointer<QTimer>> esperas;
    return esperas;
}

inline void TerminaEsperasDeModal()
{
    for (const QPointer<QTimer>& espera : std::as_const(EsperasDeModal()))
        if (espera) {
            espera->stop();
            espera->deleteLater();
        }
    EsperasDeModal().clear();
}

// The modal window a test acts on: the progress box of long work (shown only when the work
// runs slowly, as on a loaded machine) is none.
inline QWidget* ModalAtendivel()
{
    QWidget* janela = QApplication::activeModalWidget();
    return qobject_cast<QProgressDialog*>(janela) ? nullptr : janela;
}

// Whether a modal window is ready for the test: it became the active window, so what it builds
// when it becomes current (a book's pages) is built. On a loaded machine the window is shown
// some time before it is activated; one that is never activated is taken after a long while.
inline bool ModalPronta(QWidget* janela, QDeadlineTimer& prazo)
{
    if (janela->isActiveWindow())
        return true;
    if (prazo.isForever())
        prazo.setRemainingTime(10000);
    return prazo.hasExpired();
}

// When a modal window is up and active, hands it to acao (after esperaMs, for a window that
// draws on a timer) and closes it when acao left it open; the click that opens the window comes
// afterwards.
inline void QuandoModal(const std::function<void(QWidget*)>& acao, int esperaMs = 0)
{
    auto* espera = new QTimer;
    EsperasDeModal() << espera;
    espera->setInterval(20);
    auto prazo = std::make_shared<QDeadlineTimer>(QDeadlineTimer::Forever);
    QObject::connect(espera, &QTimer::timeout, [espera, acao, esperaMs, prazo] {
        QWidget* janela = ModalAtendivel();
        if (!janela || !ModalPronta(janela, *prazo))
            return;
        espera->stop();
        espera->deleteLater();
        if (esperaMs > 0)
            QTest::qWait(esperaMs);
        acao(janela);
        if (janela->isVisible())
            janela->close();
    });
    espera->start();
}

// While alive, acts on each modal window that opens (a dialog's exec, a modal work window):
// records its name and runs the action, which must close it.
class AtendeModais {
public:
    explicit AtendeModais(std::function<void(QWidget*)> acao) : acao_(std::move(acao))
    {
        QObject::connect(&relogio_, &QTimer::timeout, [this] { confere(); });
        relogio_.start(5);
    }
    const QStringList& atendidas() const { return atendidas_; }

private:
    void confere()
    {
        QWidget* modal = ModalAtendivel();
        if (!modal || modal == ultima_)
            return;
        if (modal != vista_) {
            vista_ = modal;
            prazo_ = QDeadlineTimer(QDeadlineTimer::Forever);
        }
        if (!ModalPronta(modal, prazo_))
            return;
        ultima_ = modal;
        atendidas_.append(modal->objectName());
        acao_(modal);
    }

    std::function<void(QWidget*)> acao_;
    QTimer relogio_;
    QPointer<QWidget> ultima_;
    QPointer<QWidget> vista_; // the modal seen, not yet ready
    QDeadlineTimer prazo_;
    QStringList atendidas_;
};
