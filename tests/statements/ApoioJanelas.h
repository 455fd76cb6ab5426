#pragma once

#include "core/interface/RegistroJanelas.h"

#include <QApplication>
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
