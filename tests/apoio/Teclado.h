#pragma once

#include "core/interface/RegistroJanelas.h"
#include "tests/apoio/Espera.h"
#include "tests/apoio/JanelaModal.h"

#include <QAction>
#include <QApplication>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Typing as a user does: every key goes to the control that has the focus when it is pressed,
// its release to the one that has it afterwards, and what the key started (queued Tabs, a
// dialog) runs before the next key.
namespace teclado {

inline void Assenta()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline QWidget* Foco()
{
    return QApplication::focusWidget();
}

inline QString NomeFoco()
{
    return Foco() ? Foco()->objectName() : QStringLiteral("(nenhum)");
}

// A dialog that the key opened and that closed again hands the activation back to the window
// of the key, as the window manager does (the offscreen platform does not).
inline void Reativa(QWidget* janela)
{
    if (!Foco() && janela && janela->isVisible()) {
        janela->activateWindow();
        Assenta();
    }
}

inline void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    ASSERT_NE(Foco(), nullptr) << "no control has the focus";
    QPointer<QWidget> janela = Foco()->window();
    QTest::keyPress(Foco(), tecla, modificadores);
    Reativa(janela);
    if (Foco())
        QTest::keyRelease(Foco(), tecla, modificadores);
    Assenta();
}

inline void Digita(const QString& texto)
{
    for (const QChar c : texto) {
        ASSERT_NE(Foco(), nullptr) << "no control has the focus";
        QPointer<QWidget> janela = Foco()->window();
        QTest::keyClicks(Foco(), QString(c));
        Reativa(janela);
        Assenta();
    }
}

// Tab until the control of that name has the focus (at most limite keys).
inline void TabAte(const QString& nome, int limite = 40)
{
    for (int i = 0; i < limite && NomeFoco() != nome; ++i)
        Tecla(Qt::Key_Tab);
    ASSERT_EQ(NomeFoco(), nome);
}

// Chooses a menu item of the main window by keys, as a user does: Alt and the access key of its
// menu on the menu bar, the Down arrow until the item (Right into a submenu), and Enter.
inline void Menu(QMainWindow* principal, const QString& item)
{
    QAction* alvo = principal->findChild<QAction*>(item);
    ASSERT_NE(alvo, nullptr) << item.toStdString();
    // The chain of menus from the bar down to the item.
    const auto menuDe = [](const QAction* acao) -> QMenu* {
        for (QObject* o : acao->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o))
                return menu;
        return nullptr;
    };
    QList<QAction*> caminho{alvo};
    while (!principal->menuBar()->actions().contains(caminho.front())) {
        QMenu* menu = menuDe(caminho.front());
        ASSERT_NE(menu, nullptr) << item.toStdString();
        caminho.prepend(menu->menuAction());
    }
    const QKeySequence letra = QKeySequence::mnemonic(caminho.front()->text());
    ASSERT_FALSE(letra.isEmpty()) << caminho.front()->text().toStdString();
    // The keys go to the active window, once a window system has activated one.
    for (int i = 0; i < 200 && !QApplication::activeWindow(); ++i)
        QTest::qWait(10);
    QTest::keyClick(Foco() ? Foco() : principal, letra[0].key(), Qt::AltModifier);
    Assenta();
    for (qsizetype nivel = 1; nivel < caminho.size(); ++nivel) {
        // A window system shows the menu a moment later.
        QMenu* menu = caminho[nivel - 1]->menu();
        ASSERT_TRUE(Chega(QApplication::activePopupWidget, static_cast<QWidget*>(menu), 5000))
            << "the menu " << menu->objectName().toStdString() << " on the way to "
            << item.toStdString();
        for (int i = 0; i < 60 && menu->activeAction() != caminho[nivel]; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), caminho[nivel]) << item.toStdString();
        QTest::keyClick(menu, nivel + 1 < caminho.size() ? Qt::Key_Right : Qt::Key_Return);
        Assenta();
    }
}

// Runs acao once the next modal dialog (not the one up when it is called) is up and holds the
// focus; the key that opens the dialog is pressed afterwards. A platform without a window
// manager (offscreen) activates a window only when asked: a dialog up without the focus is
// asked. A dialog that never takes the focus fails the test and is closed, so the test does not
// wait on it for ever.
inline void NoModal(std::function<void(QWidget*)> acao)
{
    auto* espera = new QTimer;
    EsperasDeModal() << espera;
    espera->setInterval(5);
    auto vezes = std::make_shared<int>(0);
    const QPointer<QWidget> anterior = QApplication::activeModalWidget();
    QObject::connect(espera, &QTimer::timeout, [espera, acao, vezes, anterior] {
        QWidget* aberto = QApplication::activeModalWidget();
        QWidget* modal = aberto != anterior.data() ? aberto : nullptr;
        const bool desiste = ++*vezes > 1000;
        const bool comFoco = modal && Foco() && Foco()->window() == modal;
        if (!desiste && !comFoco) {
            if (modal && !modal->isActiveWindow())
                modal->activateWindow();
            return;
        }
        espera->stop();
        espera->deleteLater();
        if (comFoco) {
            acao(modal);
        } else if (modal) {
            ADD_FAILURE() << modal->objectName().toStdString() << " never took the focus";
            modal->close();
        }
    });
    espera->start();
}

// The window of that name from the program's registry, shown and active as its command leaves
// it, so the keys reach it.
inline std::unique_ptr<QWidget> AbreAtiva(const QString& nome)
{
    std::unique_ptr<QWidget> janela(CriaJanela(nome));
    if (!janela)
        return janela;
    janela->show();
    janela->activateWindow();
    Assenta();
    return janela;
}

} // namespace teclado
