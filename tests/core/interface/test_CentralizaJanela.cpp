#include "interface/CentralizaJanela.h"
#include "janelas/frmExportaFichas.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

TEST(CentralizaJanela, PosicaoNaPrincipal)
{
    EXPECT_EQ(PosicaoNaPrincipal({1000, 800}, {400, 300}, 112), QPoint(300, 194));
    // A window taller than the main window less the bars gets a negative top.
    EXPECT_EQ(PosicaoNaPrincipal({1000, 800}, {400, 750}, 112), QPoint(300, -31));
    EXPECT_EQ(PosicaoNaPrincipal({1000, 800}, {1200, 300}, 0), QPoint(-100, 250));
}

TEST(CentralizaJanela, SubJanelaNaAreaDeTrabalhoEJanelaPropriaSobreAPrincipal)
{
    QMainWindow principal;
    principal.setObjectName(QStringLiteral("mdiPrincipal"));
    auto* area = new QMdiArea;
    principal.setCentralWidget(area);
    principal.setGeometry(100, 80, 1000, 800);
    principal.show();
    ASSERT_EQ(JanelaPrincipal(), &principal);

    auto* fichas = new frmExportaFichas;
    QMdiSubWindow* sub = area->addSubWindow(fichas);
    sub->resize(400, 300);
    sub->show();
    CentralizaJanela(fichas);
    const int barras = TwipsEmPixels(1680, fichas);
    EXPECT_EQ(sub->pos(), PosicaoNaPrincipal(principal.frameGeometry().size(), {400, 300}, barras));

    QWidget solta;
    solta.resize(200, 100);
    solta.show();
    CentralizaJanela(&solta);
    EXPECT_EQ(solta.frameGeometry().topLeft(),
              principal.frameGeometry().topLeft() +
                  PosicaoNaPrincipal(principal.frameGeometry().size(), solta.frameGeometry().size(),
                                     barras));
}
