/*
 * Drives a notice dialog whose OK button shows a countdown, and checks that it closes by itself at
 * zero and at once on a click, with its timer stopped either way.
 */
#include "core/janelas/frmAviso.h"
#include "tests/apoio/FormularioTeste.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

TEST(frmAviso, ContaDezSegundosNoBotaoEFechaSozinho)
{
    frmAviso aviso;
    aviso.lblMsg->setText(QStringLiteral("Backup concluído"));
    aviso.carrega();
    EXPECT_EQ(aviso.cmdOK->text(), "OK [10seg.]");

    // Ticks a thousand times faster than the window's seconds.
    aviso.timCounter->setInterval(1);
    QStringList legendas;
    // Each caption must be read after the window's own handler has changed it: the first one
    // expected is 9, not 10.
    QObject::connect(aviso.timCounter, &QTimer::timeout, &aviso,
                     [&] { legendas << aviso.cmdOK->text(); });
    aviso.exec();

    QStringList esperadas;
    for (int s = 9; s >= 0; --s)
        esperadas << QStringLiteral("OK [ %1 seg. ]").arg(s);
    EXPECT_EQ(legendas, esperadas);
    EXPECT_FALSE(aviso.isVisible());
    EXPECT_FALSE(aviso.timCounter->isActive());
}

TEST(frmAviso, BotaoFechaNaHora)
{
    frmAviso aviso;
    QTimer::singleShot(0, &aviso, [&] { QTest::mouseClick(aviso.cmdOK, Qt::LeftButton); });
    EXPECT_EQ(aviso.exec(), QDialog::Accepted);
    EXPECT_FALSE(aviso.timCounter->isActive());
}
