#include "core/impressao/ImpressoraPrograma.h"
#include "core/relatorio/frmImpressao.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A two-page report that notes its own end. While its first paper page is drawn, acao runs.
class ModeloVigiado : public ModeloImpressao {
public:
    ModeloVigiado(bool& vivo, std::function<void()> acao) : vivo_(vivo), acao_(std::move(acao))
    {
        vivo_ = true;
    }
    ~ModeloVigiado() override { vivo_ = false; }

    int totalPaginas() const override { return 2; }
    QString titulo() const override { return QStringLiteral("Vigiado"); }
    void desenhaPagina(CanvasRelatorio& c, int pagina, Destino destino) const override
    {
        if (destino == Destino::Papel) {
            EXPECT_TRUE(vivo_) << "page " << pagina << " drawn by a destroyed report";
            if (pagina == 1 && acao_)
                acao_();
        }
        c.imprimeEm(20, 20, QStringLiteral("PÁGINA %1").arg(pagina));
    }

private:
    bool& vivo_;
    std::function<void()> acao_;
};

class JanelaImpressao : public FormularioTeste {};

} // namespace

// Another form taking the front during the print (the printer choice, the file dialog) makes
// the print window take a new snapshot when it is active again; the running print keeps its own.
TEST_F(JanelaImpressao, ReativadaDuranteAImpressaoContinuaComOModeloQueImprime)
{
    QTemporaryDir pasta;
    bool vivoPrimeiro = false, vivoSeguinte = false;
    bool primeiro = true;
    frmImpressao janela(QStringLiteral("frmTeste"), QStringLiteral("Teste"), nullptr);
    FormularioDialogo outro;
    const auto reativa = [&] {
        outro.show();
        outro.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&outro));
        outro.hide();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        ProcessaEventos();
    };
    janela.defineFabrica([&]() -> std::shared_ptr<ModeloImpressao> {
        if (!primeiro)
            return std::make_shared<ModeloVigiado>(vivoSeguinte, nullptr);
        primeiro = false;
        return std::make_shared<ModeloVigiado>(vivoPrimeiro, reativa);
    });
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    ProcessaEventos();
    ASSERT_TRUE(vivoPrimeiro);

    ImpressorasSimuladas nenhuma({});
    DefineImpressaoEmPDF();
    const QString pdf = pasta.filePath(QStringLiteral("vigiado.pdf"));
    dialogos.responde(pdf);
    QTest::mouseClick(janela.cmdImprimir, Qt::LeftButton);
    EXPECT_TRUE(vivoSeguinte) << "the window did not take a new snapshot";
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// A page taller than the window: the scroll bars, the wheel and PgDn/PgUp bring every part of it
// into view, and a drag moves the bars with the sheet.
TEST_F(JanelaImpressao, FolhaInteiraAlcancadaPorBarrasRodaETeclas)
{
    bool vivo = false;
    frmImpressao janela(QStringLiteral("frmTeste"), QStringLiteral("Teste"),
                        std::make_shared<ModeloVigiado>(vivo, nullptr));
    janela.resize(600, 400);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    ProcessaEventos();
    QScrollBar* v = janela.barraVertical;
    ASSERT_GT(v->maximum(), 0);
    const int topo = janela.picRelatorio->y();

    QTest::keyClick(&janela, Qt::Key_PageDown);
    EXPECT_EQ(janela.picRelatorio->y(), topo - v->value());
    EXPECT_GT(v->value(), 0);
    QTest::keyClick(&janela, Qt::Key_PageUp);
    EXPECT_EQ(v->value(), 0);
    EXPECT_EQ(janela.picRelatorio->y(), topo);

    QWheelEvent roda(QPointF(100, 200), janela.mapToGlobal(QPointF(100, 200)), {}, {0, -120},
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(janela.picRelatorio, &roda);
    EXPECT_GT(v->value(), 0);

    // At the end of the bar the sheet's bottom is in view above the horizontal bar.
    v->setValue(v->maximum());
    EXPECT_LE(janela.picRelatorio->geometry().bottom(), janela.barraHorizontal->y());
    janela.barraHorizontal->setValue(janela.barraHorizontal->maximum());
    EXPECT_LE(janela.picRelatorio->geometry().right(), v->x());

    // The drag still moves the sheet, and the bar follows it.
    v->setValue(0);
    janela.arrastaMove(Qt::LeftButton, {50, 300});
    janela.arrastaMove(Qt::LeftButton, {50, 100});
    EXPECT_EQ(janela.picRelatorio->y(), topo - 200);
    EXPECT_EQ(v->value(), 200);
}
