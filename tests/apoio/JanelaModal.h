#pragma once

#include <QApplication>
#include <QObject>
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
