#pragma once

#include "core/interface/RegistroJanelas.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

// The statement windows' tests open windows as the menus do: through the registry.

// Creates the registered window, shows it and lets it activate; null when the program has none.
template <class T> T* abre(const QString& nome)
{
    auto* janela = qobject_cast<T*>(CriaJanela(nome));
    if (janela) {
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        QTest::qWait(20);
    }
    return janela;
}

// The shown top-level window of that name, if any.
inline QWidget* JanelaAberta(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible())
            return w;
    return nullptr;
}

// The window of that name once it is shown, waited for (a window opens another on the event loop,
// after the click that asks for it); null when none appears within ms milliseconds.
template <class T = QWidget> QPointer<T> EsperaJanela(const QString& nome, int ms = 10000)
{
    static_cast<void>(QTest::qWaitFor([&] { return JanelaAberta(nome) != nullptr; }, ms));
    return qobject_cast<T*>(JanelaAberta(nome));
}

// Waits until the window is closed or hidden; whether it is.
template <class T> [[nodiscard]] bool EsperaFechar(const QPointer<T>& janela, int ms = 10000)
{
    return QTest::qWaitFor([&] { return !janela || !janela->isVisible(); }, ms);
}
