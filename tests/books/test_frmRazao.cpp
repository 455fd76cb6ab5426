/*
 * Prints and previews the ledger over three accounts of known size, so that page numbers, totals
 * and account changes can be foretold. The fixture posts the entries; the tests then set the book
 * number or account code and the dates, which is enough to load the account list. Modal windows
 * are handled by a callback armed with QuandoModal before the click that opens them, as that click
 * returns only when they close. The preview's current account is the shared IndiceContaRazao,
 * which the tests read.
 */
#include "LivrosTeste.h"
#include "books/JanelasLivros.h"
#include "books/razao/frmRazao.h"
#include "books/razao/frmRazaoConta.h"
#include "books/razao/frmRelRazaoConta.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "tests/apoio/JanelaModal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

class LivroRazao : public FormularioTeste {
protected:
    void SetUp() override
    {
        RegistraJanelasLivros();
        EmpresaDosLivros(banco.db());
        Conta(banco.db(), 90001, {9, 1, 1, 1, 1}, QStringLiteral("UMA FOLHA"));
        Conta(banco.db(), 90002, {9, 1, 1, 1, 2}, QStringLiteral("DUAS FOLHAS"));
        Conta(banco.db(), 90003, {9, 1, 1, 1, 3}, QStringLiteral("OUTRA FOLHA"));
        // Ten entries of 1 debit 90001 and credit 90003, giving one page each. The 60 entries of 2
        // debit 90002 alone, with 0 in place of a credit account, and need two pages.
        for (int i = 0; i < 10; ++i)
            Lanca(banco.db(), QDate(2024, 3, 1 + i), 90001, 90003, 1);
        for (int i = 0; i < 60; ++i)
            Lanca(banco.db(), QDate(2024, 4, 1 + i % 28), 90002, 0, 2);
    }
};

} // namespace

TEST_F(LivroRazao, LivroNumaSoImpressaoComFolhasSeguidasETermos)
{
    // A QPointer because the window may be destroyed in the course of printing: it then reads
    // null, the check after the click accepts that, and the final delete does nothing.
    QPointer<frmRazao> tela(static_cast<frmRazao*>(CriaJanela(QStringLiteral("frmRazao"))));
    ASSERT_TRUE(tela);
    tela->show();
    ProcessaEventos();
    // Each change of a date without the book's number asks for it, a partial date too.
    const QString semNumero =
        QStringLiteral("É necessário que você coloque primeiro o número de ordem.");
    tela->txtDataI->setText(QStringLiteral("01/0"));
    tela->txtDataF->setText(QStringLiteral("3"));
    tela->txtDataI->setText(QStringLiteral("01/01/2024"));
    EXPECT_EQ(mensagens.textos(), QStringList(3, semNumero));
    // With the number in place, completing the end date loads the three accounts and shows the
    // first: its ten entries and one further row.
    tela->txtNumOrdem->setText(QStringLiteral("0007"));
    tela->txtDataF->setText(QStringLiteral("31/12/2024"));
    ASSERT_EQ(tela->cboConta->count(), 3);
    EXPECT_EQ(tela->lblContaV->text(), QStringLiteral("9.1.1.1.1 - UMA FOLHA"));
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 11);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("razao.pdf"));
    // No printer in the system: the book goes to the PDF file, and the message says so.
    ImpressorasSimuladas nenhuma({});
    dialogos.responde(pdf);
    // Set inside the callback, so that a terms window that never appears fails the test instead of
    // silently skipping its checks.
    bool termosVistos = false;
    QuandoModal(
        [&](QWidget* janela) {
            auto* termos = qobject_cast<frmAberturaEncerramentoRazao*>(janela);
            ASSERT_TRUE(termos);
            termosVistos = true;
            EXPECT_EQ(termos->windowTitle(),
                      QStringLiteral("Varnel - Impressão - Relatório Livro Razão"));
            EXPECT_TRUE(EsperaTexto(*termos, QStringLiteral("FOLHA: 1")));
            EXPECT_FALSE(termos->cmdImprimir->isVisible());
        },
        150); // the pages are drawn on a timer
    tela->cmdImprimir_Click();
    EXPECT_TRUE(termosVistos);
    ProcessaEventos();
    EXPECT_TRUE(!tela || !tela->isVisible());
    EXPECT_EQ(mensagens.textos().last(), MensagemSemImpressora);

    const QString texto = TextoPDF(pdf);
    // Six pages: opening term, one for 90001, two for 90002, one for 90003, closing term. After
    // the split, the page printed as FOLHA: n is at index n - 1, and the 6 folhas of the opening
    // term count both terms.
    EXPECT_EQ(texto.count(u'\f'), 6);
    const QStringList paginas = texto.split(u'\f');
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("TERMO DE ABERTURA")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("LIVRO RAZÃO Nº 0007")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("6 folhas")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("FOLHA: 2")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("UMA FOLHA")));
    EXPECT_TRUE(paginas[2].contains(QStringLiteral("FOLHA: 3")));
    EXPECT_TRUE(paginas[3].contains(QStringLiteral("FOLHA: 4")));
    EXPECT_TRUE(paginas[3].contains(QStringLiteral("DUAS FOLHAS")));
    EXPECT_TRUE(paginas[4].contains(QStringLiteral("FOLHA: 5")));
    EXPECT_TRUE(paginas[4].contains(QStringLiteral("OUTRA FOLHA")));
    EXPECT_TRUE(paginas[5].contains(QStringLiteral("TERMO DE ENCERRAMENTO")));
    // Every page totals its own rows: nothing is carried from a page to the next.
    const auto totais = [&paginas](int p) {
        // Takes the two amounts after the word Totais, debit then credit. Without a match both
        // captures are empty, so the comparison fails rather than passing.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Totais\\s+(\\S+)\\s+(\\S+)")).match(paginas[p]);
        return m.captured(1) + u' ' + m.captured(2);
    };
    // Account 90002 shows the page break: 54 rows of 2 make 108,00 and the other 6 make 12,00,
    // where a carried total would read 120,00.
    EXPECT_EQ(totais(1), QStringLiteral("10,00 0,00"));
    EXPECT_EQ(totais(2), QStringLiteral("108,00 0,00"));
    EXPECT_EQ(totais(3), QStringLiteral("12,00 0,00"));
    EXPECT_EQ(totais(4), QStringLiteral("0,00 10,00"));
    EXPECT_TRUE(paginas[5].contains(QStringLiteral("FOLHA: 6")));
    delete tela;
}

TEST_F(LivroRazao, PreviaMudaDeContaNaUltimaPaginaENaPrimeira)
{
    std::unique_ptr<frmRazao> tela(static_cast<frmRazao*>(CriaJanela(QStringLiteral("frmRazao"))));
    tela->show();
    ProcessaEventos();
    tela->txtNumOrdem->setText(QStringLiteral("1"));
    tela->txtDataI->setText(QStringLiteral("01/01/2024"));
    tela->txtDataF->setText(QStringLiteral("31/12/2024"));
    QuandoModal(
        [&](QWidget* janela) {
            auto* previa = qobject_cast<frmRelRazaoConta*>(janela);
            ASSERT_TRUE(previa);
            EXPECT_EQ(previa->totalPaginas(), 1);
            QTest::mouseClick(previa->cmdAvancar, Qt::LeftButton); // last page: next account
            EXPECT_EQ(IndiceContaRazao, 1);
            // The page count follows the account: 90002 has two pages, so the next press turns a
            // page and leaves the index at 1.
            EXPECT_EQ(previa->totalPaginas(), 2);
            QTest::mouseClick(previa->cmdAvancar, Qt::LeftButton);
            EXPECT_EQ(previa->pagina(), 2);
            EXPECT_EQ(IndiceContaRazao, 1);
            QTest::mouseClick(previa->cmdRetornar, Qt::LeftButton);
            QTest::mouseClick(previa->cmdRetornar, Qt::LeftButton); // page 1: previous account
            EXPECT_EQ(IndiceContaRazao, 0);
            QTest::mouseClick(previa->cmdRetornar, Qt::LeftButton); // first page of the first
            EXPECT_EQ(IndiceContaRazao, 0);
            EXPECT_EQ(previa->pagina(), 1);
        },
        150); // the pages are drawn on a timer
    tela->cmdVisualizar_Click();
    // Once the preview is over, the ledger window's list stands on the account where the preview
    // ended.
    EXPECT_EQ(IndiceContaRazao, 0);
    EXPECT_EQ(tela->cboConta->currentIndex(), 0);
}

TEST_F(LivroRazao, RazaoDeUmaContaPedidaPorOutraJanela)
{
    std::unique_ptr<frmRazaoConta> tela(
        static_cast<frmRazaoConta*>(CriaJanela(QStringLiteral("frmRazaoConta"))));
    // The code is set before the dates because completing them loads the list and picks the
    // account named in this label.
    tela->lblCodConta->setText(QStringLiteral("90002"));
    tela->txtDataI->setText(QStringLiteral("01/04/2024"));
    tela->txtDataF->setText(QStringLiteral("30/04/2024"));
    EXPECT_EQ(tela->cboConta->currentText(), QStringLiteral("9.1.1.1.2 - DUAS FOLHAS"));
    tela->cmdExibir_Click();
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 61);
    // Showing the ledger also clears the chosen account, so a second press without a new choice is
    // refused.
    EXPECT_EQ(tela->cboConta->currentIndex(), -1);
    tela->cmdExibir_Click();
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Por favor, selecione a conta."));
    // Without an account the dates are not looked at.
    tela->txtDataI->setText(QStringLiteral("99/99/9999"));
    tela->cmdExibir_Click();
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Por favor, selecione a conta."));
    // A ten-character text that is no date fills nothing.
    tela->txtDataF->setText(QStringLiteral("31/02/2024"));
    EXPECT_EQ(tela->cboConta->count(), 0);
}
