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

TEST(CentralizaJanela, DentroDaAreaMoveEEncolheAteOMinimo)
{
    const QRect area(0, 0, 1000, 600);
    struct Caso {
        QRect janela;
        QSize minimo;
        QRect esperado;
    };
    const Caso casos[] = {
        {{100, 100, 400, 300}, {}, {100, 100, 400, 300}},  // inside: unchanged
        {{-150, 50, 400, 300}, {}, {0, 50, 400, 300}},     // off to the left
        {{800, 450, 400, 300}, {}, {600, 300, 400, 300}},  // past the right and the bottom
        {{0, -20, 400, 900}, {}, {0, 0, 400, 600}},        // taller than the area
        {{0, 0, 400, 900}, {0, 700}, {0, 0, 400, 700}},    // not below its minimum: top shown
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DentroDaArea(c.janela, area, c.minimo), c.esperado);
}

// A work window centred on a main window wider than its work area (the side bar takes the left)
// opens inside the work area, not partly off it.
TEST(CentralizaJanela, SubJanelaLargaFicaDentroDaAreaDeTrabalho)
{
    QMainWindow principal;
    principal.setObjectName(QStringLiteral("mdiPrincipal"));
    auto* area = new QMdiArea;
    principal.setCentralWidget(area);
    principal.setGeometry(0, 0, 1000, 700);
    principal.show();
    auto* fichas = new frmExportaFichas;
    QMdiSubWindow* sub = area->addSubWindow(fichas);
    sub->resize(1200, 500);
    sub->show();
    CentralizaJanela(fichas);
    const QRect visivel = area->viewport()->rect();
    EXPECT_TRUE(visivel.contains(sub->geometry()))
        << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->width() << "x"
        << sub->height() << " in " << visivel.width() << "x" << visivel.height();
}
