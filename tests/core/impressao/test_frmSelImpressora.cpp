#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/impressao/frmSelImpressora.h"
#include "core/interface/Formulario.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

class SelecaoImpressora : public FormularioTeste {
protected:
    // Shows the dialog as the print windows do and hands it to acao once it is active.
    int Mostra(const std::function<void(frmSelImpressora&)>& acao)
    {
        frmSelImpressora dialogo;
        QTimer::singleShot(0, &dialogo, [&] {
            dialogo.activateWindow();
            QApplication::processEvents();
            acao(dialogo);
            if (dialogo.isVisible())
                dialogo.reject();
        });
        return dialogo.exec();
    }

    static QStringList Linhas(const QTreeWidget* lista)
    {
        QStringList linhas;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            linhas << lista->topLevelItem(i)->text(0);
        return linhas;
    }

    static QString Selecionada(const QTreeWidget* lista)
    {
        const QList<QTreeWidgetItem*> itens = lista->selectedItems();
        return itens.isEmpty() ? QString() : itens.front()->text(0);
    }
};

} // namespace

// Without a printer of the system the dialog offers the PDF files, chosen, without a warning.
TEST_F(SelecaoImpressora, SemImpressoraOfereceOPDFSemAviso)
{
    ImpressorasSimuladas nenhuma({});
    const int resultado = Mostra([&](frmSelImpressora& d) {
        EXPECT_EQ(Linhas(d.lvwImpressoras), QStringList{"Arquivo PDF"});
        EXPECT_EQ(Selecionada(d.lvwImpressoras), "Arquivo PDF");
        QTest::mouseClick(d.cmdSelecionar, Qt::LeftButton);
    });
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_TRUE(ImpressaoEmPDF());
    EXPECT_EQ(CriaImpressoraPrograma()->outputFormat(), QPrinter::PdfFormat);

    // The next showing selects the PDF row.
    Mostra([&](frmSelImpressora& d) { EXPECT_EQ(Selecionada(d.lvwImpressoras), "Arquivo PDF"); });
}

// The choice is kept in quillon.ini for the next runs, "Arquivo PDF" included.
TEST_F(SelecaoImpressora, EscolhaGuardadaParaAsProximasExecucoes)
{
    DefineImpressaoEmPDF();
    EXPECT_EQ(LeIni(QStringLiteral("IMPRESSAO"), QStringLiteral("Impressora"), ArquivoQuillonIni()),
              QStringLiteral("Arquivo PDF"));
    const QStringList instaladas = ImpressorasInstaladas();
    if (!instaladas.isEmpty()) {
        DefineImpressoraPrograma(instaladas.front());
        EXPECT_EQ(
            LeIni(QStringLiteral("IMPRESSAO"), QStringLiteral("Impressora"), ArquivoQuillonIni()),
            instaladas.front());
    }
    // What tests simulate is never written.
    {
        ImpressorasSimuladas tres({"Laser", "Jato"}, "Jato");
        DefineImpressoraPrograma(QStringLiteral("Laser"));
    }
    EXPECT_NE(LeIni(QStringLiteral("IMPRESSAO"), QStringLiteral("Impressora"), ArquivoQuillonIni()),
              QStringLiteral("Laser"));
}

TEST_F(SelecaoImpressora, SelecionaAImpressoraDoProgramaEGuardaAEscolha)
{
    ImpressorasSimuladas tres({"Laser", "Jato", "Matricial"}, "Jato");
    // The program's printer starts as the system's default one.
    Mostra([&](frmSelImpressora& d) {
        EXPECT_EQ(Linhas(d.lvwImpressoras),
                  QStringList({"Laser", "Jato", "Matricial", "Arquivo PDF"}));
        EXPECT_EQ(Selecionada(d.lvwImpressoras), "Jato");
        EXPECT_EQ(d.lvwImpressoras->topLevelItem(1)->data(0, Qt::UserRole).toString(), "Jato");
        // Coming back from another window lists the printers again, once.
        {
            FormularioDialogo outra;
            outra.show();
            outra.activateWindow();
            QApplication::processEvents();
        }
        d.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(d.lvwImpressoras->topLevelItemCount(), 4);
        EXPECT_EQ(Selecionada(d.lvwImpressoras), "Jato");
        QTest::mouseClick(d.cmdSelecionar, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(ImpressoraPrograma(), "Jato");

    Mostra([&](frmSelImpressora& d) {
        d.lvwImpressoras->setCurrentItem(d.lvwImpressoras->topLevelItem(2));
        QTest::mouseClick(d.cmdSelecionar, Qt::LeftButton);
    });
    EXPECT_EQ(ImpressoraPrograma(), "Matricial");
    EXPECT_FALSE(ImpressaoEmPDF());

    // "&Fechar" changes nothing; the next showing selects the chosen printer.
    Mostra([&](frmSelImpressora& d) {
        EXPECT_EQ(Selecionada(d.lvwImpressoras), "Matricial");
        d.lvwImpressoras->setCurrentItem(d.lvwImpressoras->topLevelItem(0));
        QTest::mouseClick(d.cmdFechar, Qt::LeftButton);
    });
    EXPECT_EQ(ImpressoraPrograma(), "Matricial");
}

TEST_F(SelecaoImpressora, ImpressoraDoProgramaEscolhidaSenaoPadraoSenaoAPrimeira)
{
    struct Caso {
        QStringList instaladas;
        QString padrao;
        QString escolhida;
        QString usada;
    };
    const Caso casos[] = {
        {{"Laser", "Jato"}, "Jato", "Laser", "Laser"},
        {{"Laser", "Jato"}, "Jato", "", "Jato"},
        {{"Laser", "Jato"}, "", "", "Laser"},
        {{}, "", "", ""},
    };
    for (const Caso& c : casos) {
        ImpressorasSimuladas simuladas(c.instaladas, c.padrao);
        if (!c.escolhida.isEmpty())
            DefineImpressoraPrograma(c.escolhida);
        EXPECT_EQ(ImpressoraPrograma(), c.usada) << c.instaladas.join(u',').toStdString();
    }
}

TEST_F(SelecaoImpressora, ImpressoraDoProgramaRemovidaNaoSelecionaNada)
{
    ImpressorasSimuladas duas({"Laser", "Jato"}, "Laser");
    DefineImpressoraPrograma(QStringLiteral("Removida"));
    Mostra([&](frmSelImpressora& d) {
        EXPECT_EQ(d.lvwImpressoras->topLevelItemCount(), 3);
        EXPECT_EQ(Selecionada(d.lvwImpressoras), "");
        // With no row chosen, "Selecionar" leaves the window open.
        QTest::mouseClick(d.cmdSelecionar, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(ImpressoraPrograma(), "Removida");
    EXPECT_TRUE(mensagens.textos().isEmpty());
}
