#include "FormularioTeste.h"
#include "impressao/ImpressoraPrograma.h"
#include "relatorio/frmImpressao.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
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
