#pragma once

#include <QApplication>
#include <QObject>
#include <QProgressDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// When a modal window is up, hands it to acao (after esperaMs, for a window that draws on a
// timer) and closes it when acao left it open; the click that opens the window comes afterwards.
inline void QuandoModal(const std::function<void(QWidget*)>& acao, int esperaMs = 0)
{
    auto* espera = new QTimer;
    espera->setInterval(20);
    QObject::connect(espera, &QTimer::timeout, [espera, acao, esperaMs] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela)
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

// While it lives, hands every modal window that comes up to acao, closes it when acao left it
// open, and keeps their names: a test that expects no dialog sees the ones that came, and never
// waits on one. A progress dialog is left to its work.
class ModaisVistos {
public:
    explicit ModaisVistos(std::function<void(QWidget*)> acao = {}) : acao_(std::move(acao))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* janela = QApplication::activeModalWidget();
            if (!janela || emAcao_ || qobject_cast<QProgressDialog*>(janela))
                return;
            nomes_ << janela->objectName();
            emAcao_ = true;
            if (acao_)
                acao_(janela);
            emAcao_ = false;
            if (janela->isVisible())
                janela->close();
        });
        timer_.start();
    }
    QStringList nomes() const { return nomes_; }

private:
    std::function<void(QWidget*)> acao_;
    QTimer timer_;
    QStringList nomes_;
    bool emAcao_ = false;
};
