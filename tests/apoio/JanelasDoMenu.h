#pragma once

#include "core/programa/Programa.h"
#include "programs/principal/MenusPrograma.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/Espera.h"
#include "tests/apoio/Teclado.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Whether the program's menu or buttons open the window modally, as a window of its own.
inline bool ModalPeloMenu(const QString& nome, Programa programa)
{
    for (const ItemMenu& item : ItensMenu())
        if (Pertence(item.em, programa) && item.comando.acao == Acao::Janela &&
            item.comando.janela == nome)
            return item.comando.modal;
    return false;
}

// The menu item of that name chosen by the keys: Alt with the letter of the bar's menu that
// holds it, Down to each item on the way (Right into a submenu), Enter on the last. Every wait
// is bounded and fails with what it waited for.
inline void EscolhePorTeclas(mdiPrincipal& principal, const QString& nome)
{
    QAction* alvo = principal.findChild<QAction*>(nome);
    ASSERT_NE(alvo, nullptr) << nome.toStdString();
    // The actions from the bar's menu down to the item, found through the menus that hold them.
    QList<QAction*> caminho;
    const std::function<bool(const QList<QAction*>&)> procura = [&](const QList<QAction*>& acoes) {
        for (QAction* a : acoes) {
            caminho.append(a);
            if (a == alvo || (a->menu() && procura(a->menu()->actions())))
                return true;
            caminho.removeLast();
        }
        return false;
    };
    ASSERT_TRUE(procura(principal.menuBar()->actions())) << nome.toStdString() << " in no menu";
    const QString texto = caminho.front()->text();
    const qsizetype marca = texto.indexOf(u'&');
    ASSERT_GE(marca, 0) << texto.toStdString();
    const QChar letra = texto.at(marca + 1).toUpper();
    principal.activateWindow();
    teclado::Assenta();
    QTest::keyClick(&principal, Qt::Key(Qt::Key_A + (letra.unicode() - u'A')), Qt::AltModifier);
    for (int nivel = 1; nivel < caminho.size(); ++nivel) {
        QMenu* menu = caminho[nivel - 1]->menu();
        ASSERT_TRUE(Chega(QApplication::activePopupWidget, static_cast<QWidget*>(menu), 5000))
            << "the menu " << menu->objectName().toStdString();
        for (int k = 0; k < menu->actions().size() && menu->activeAction() != caminho[nivel]; ++k)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), caminho[nivel])
            << caminho[nivel]->objectName().toStdString();
        QTest::keyClick(menu, nivel + 1 < caminho.size() ? Qt::Key_Right : Qt::Key_Return);
    }
    teclado::Assenta();
}

// The item chosen as the user does: a menu's by its keys, a tool bar's or side bar's button by its
// action.
inline void EscolheComoOUsuario(mdiPrincipal& principal, const QString& nome)
{
    QAction* acao = principal.findChild<QAction*>(nome);
    ASSERT_NE(acao, nullptr) << nome.toStdString();
    if (qobject_cast<QMenu*>(acao->parent()))
        EscolhePorTeclas(principal, nome);
    else
        acao->trigger();
    teclado::Assenta();
}
