/*
 * Drives the cash book window and its print window through their widgets, against a database the
 * fixture fills with a company and its accounts. A test posts entries if it needs them, types the
 * period, presses the show button and reads rows, totals and messages. Tests that print go through
 * Imprime, which schedules its work before opening the modal print window, because the opening
 * call blocks until that window closes. The database, the recorded messages and the queued file
 * answers come from the base fixture.
 */
#include "LivrosTeste.h"
#include "books/JanelasLivros.h"
#include "books/caixa/frmLivroCaixa.h"
#include "books/caixa/frmRelLivroCaixa.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "entries/nucleo/Gravacao.h"
#include "tests/apoio/ServidorTeste.h"
#include "tests/core/VariavelAmbiente.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

class TelaLivroCaixa : public FormularioTeste {
protected:
    void SetUp() override
    {
        // The window is created by name, so the registration has to run first. The company and
        // accounts are written before the window exists, so that whatever it loads on opening
        // finds them.
        RegistraJanelasLivros();
        EmpresaDosLivros(banco.db());
        ContasDoCaixa(banco.db());
        Contadora(banco.db());
        tela.reset(static_cast<frmLivroCaixa*>(CriaJanela(QStringLiteral("frmLivroCaixa"))));
        ASSERT_TRUE(tela);
        tela->show();
        ProcessaEventos();
    }
    void TearDown() override { tela.reset(); }

    // Presses the print button and hands the print window to acao while it is shown.
    void Imprime(const std::function<void(frmRelLivroCaixa&)>& acao)
    {
        // Posted before the click because cmdImprimir_Click blocks in the print window's event
        // loop, and the zero timer fires inside that loop. The captures by reference stay valid,
        // since this function is still waiting in the click. A failed ASSERT leaves only the
        // lambda, not the test.
        QTimer::singleShot(0, [&] {
            auto* janela = qobject_cast<frmRelLivroCaixa*>(QApplication::activeModalWidget());
            ASSERT_TRUE(janela);
            EXPECT_TRUE(EsperaRedesenho(*janela));
            acao(*janela);
            if (janela->isVisible())
                janela->close();
        });
        tela->cmdImprimir_Click();
    }

    std::unique_ptr<frmLivroCaixa> tela;
};

} // namespace

TEST_F(TelaLivroCaixa, RecusasDoPeriodoEDoNumero)
{
    // 31 February is no date, so it gets the message for a missing start date. The second attempt
    // starts one day after its end and gets the order message. Comparing the entire list also
    // proves that each refusal shows a single message.
    tela->txtDataI->setText(QStringLiteral("31/02/2024"));
    tela->cmdExibir_Click();
    tela->txtDataI->setText(QStringLiteral("10/02/2024"));
    tela->txtDataF->setText(QStringLiteral("09/02/2024"));
    tela->cmdExibir_Click();
    EXPECT_EQ(
        mensagens.textos(),
        QStringList({QStringLiteral("Por favor, informe a data inicial do livro caixa."),
                     QStringLiteral("A data inicial deve ser igual ou anterior à data final.")}));
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 0);
    EXPECT_FALSE(tela->cmdImprimir->isEnabled());

    // Equal dates are a valid one-day period, and an empty number becomes 1 instead of being
    // refused. With no entries posted, the only row is the opening balance.
    tela->txtDataF->setText(QStringLiteral("10/02/2024"));
    tela->txtNumero->clear();
    tela->cmdExibir_Click();
    EXPECT_EQ(tela->txtNumero->text(), QStringLiteral("1"));
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 1);
    EXPECT_EQ(tela->lblPeriodoV->text(), QStringLiteral("10/02/2024 a 10/02/2024"));
    tela->txtNumero->setText(QStringLiteral("0"));
    tela->cmdImprimir_Click();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Por favor, informe o número deste livro."));
    EXPECT_EQ(mensagens.mostradas().last().icone, IconeMensagem::Exclamacao);
}

TEST_F(TelaLivroCaixa, FevereiroTerminaNoSeuUltimoDia)
{
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is emitted by hand. Index 1 is February.
    tela->cboMeses->setCurrentIndex(1);
    Q_EMIT tela->cboMeses->activated(1);
    // The month is taken in the current year, so the expected last day follows the calendar: 29/02
    // in 2024, 28/02 in 2025.
    const int ano = QDate::currentDate().year();
    EXPECT_EQ(tela->txtDataI->text(), QStringLiteral("01/02/%1").arg(ano));
    EXPECT_EQ(tela->txtDataF->text(),
              QStringLiteral("%1/02/%2").arg(QDate::isLeapYear(ano) ? 29 : 28).arg(ano));
}

TEST_F(TelaLivroCaixa, PreviaPaginasEImpressaoEmPDF)
{
    // Days run from 1 to 28 and start again: days 1 to 4 get three entries, the others two. The
    // grid then has 61 rows, the 60 entries plus the opening balance.
    for (int i = 0; i < 60; ++i)
        Lanca(banco.db(), QDate(2024, 2, 1 + i % 28), 5, 90001, 1, QStringLiteral("VENDA À VISTA"));
    tela->txtDataI->setText(QStringLiteral("01/02/2024"));
    tela->txtDataF->setText(QStringLiteral("29/02/2024"));
    tela->txtNumero->setText(QStringLiteral("3"));
    tela->cmdExibir_Click();
    ASSERT_EQ(tela->lvwLista->topLevelItemCount(), 61);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("caixa.pdf"));
    Imprime([&](frmRelLivroCaixa& j) {
        // The opening term, two pages of entries and the closing term.
        EXPECT_EQ(j.totalPaginas(), 4);
        EXPECT_EQ(j.pagina(), 1);
        EXPECT_TRUE(
            Textos(j.picRelatorio->desenho()).contains(QStringLiteral("TERMO DE ABERTURA")));
        // Five quick presses draw once per tick and end on the last page.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(j.cmdAvancar, Qt::LeftButton);
        EXPECT_TRUE(EsperaRedesenho(j));
        EXPECT_EQ(j.pagina(), 4);
        EXPECT_TRUE(
            Textos(j.picRelatorio->desenho()).contains(QStringLiteral("TERMO DE ENCERRAMENTO")));
        QTest::mouseClick(j.cmdPrimeira, Qt::LeftButton);
        QTest::mouseClick(j.cmdRetornar, Qt::LeftButton);
        EXPECT_TRUE(EsperaRedesenho(j));
        EXPECT_EQ(j.pagina(), 1);

        // No printer in the system and "Arquivo PDF" not chosen: the message says the print
        // goes to a PDF file, the file is asked for and written; the choice stays as it was.
        {
            ImpressorasSimuladas nenhuma({});
            dialogos.responde(pdf);
            // The page turn is requested just before printing and must not show up afterwards: the
            // wait gives a drawing tick time to run, and the page is still 1.
            QTest::mouseClick(j.cmdAvancar, Qt::LeftButton);
            QTest::mouseClick(j.cmdImprimir, Qt::LeftButton);
            EXPECT_EQ(mensagens.textos().last(), MensagemSemImpressora);
            ASSERT_EQ(dialogos.pedidos().size(), 1);
            EXPECT_EQ(dialogos.pedidos().front().tipo, TipoDialogoArquivo::Salvar);
            EXPECT_FALSE(ImpressaoEmPDF());
            QTest::qWait(150);
            EXPECT_EQ(j.pagina(), 1);
        }
    });
    // The extracted text has one form feed per page, so 4 matches the preview's page count. Number
    // 3 is printed padded to four digits.
    const QString texto = TextoPDF(pdf);
    EXPECT_EQ(texto.count(u'\f'), 4);
    EXPECT_TRUE(texto.contains(QStringLiteral("TERMO DE ABERTURA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("LIVRO CAIXA Nº 0003")));
    EXPECT_TRUE(texto.contains(QStringLiteral("VENDA À VISTA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("FOLHA: 3/4")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TERMO DE ENCERRAMENTO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("MARIA CONTADORA")));
}

TEST_F(TelaLivroCaixa, EmailDaCopiaHTMLParaAEmpresa)
{
    // Points the settings folder at a temporary one before GravaServicoSMTP writes to it, so the
    // test leaves the user's own mail settings alone.
    PastaTemporariaEm configuracao("XDG_CONFIG_HOME");
    QTemporaryDir gravadas;
    ServidorTeste smtp(QStringLiteral("servidor_smtp.py"),
                       {QStringLiteral("--pasta"), gravadas.path(), QStringLiteral("--usuario"),
                        QStringLiteral("cx@escritorio.com.br"), QStringLiteral("--senha"),
                        QStringLiteral("s3nha")});
    ASSERT_GT(smtp.porta(), 0) << smtp.erro().toStdString();
    ServicoSMTP servico;
    servico.servidor = QStringLiteral("127.0.0.1");
    servico.porta = smtp.porta();
    servico.caixa = QStringLiteral("cx@escritorio.com.br");
    servico.senha = QStringLiteral("s3nha");
    servico.permiteSemTLS = true;
    ASSERT_TRUE(GravaServicoSMTP(servico));

    Lanca(banco.db(), QDate(2024, 2, 1), 5, 90001, 12.5, QStringLiteral("VENDA <à vista> & cia"));
    tela->txtDataI->setText(QStringLiteral("01/02/2024"));
    tela->txtDataF->setText(QStringLiteral("29/02/2024"));
    tela->cmdExibir_Click();
    Imprime([&](frmRelLivroCaixa& j) {
        ASSERT_TRUE(j.cmdEmail);
        QTest::mouseClick(j.cmdEmail, Qt::LeftButton);
        // The window closes itself after sending, which is why Imprime checks isVisible before
        // closing it.
        EXPECT_FALSE(j.isVisible());
    });
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("E-mail enviado com sucesso"));
    const QStringList arquivos =
        QDir(banco.arquivo(QStringLiteral("temporario"))).entryList({QStringLiteral("*.html")});
    ASSERT_EQ(arquivos.size(), 1);
    const QByteArray html = Conteudo(banco.arquivo(QStringLiteral("temporario/") + arquivos[0]));
    // The markup characters are escaped, and à is the single byte E0, so the file is in a one-byte
    // Latin encoding and not UTF-8.
    EXPECT_TRUE(html.contains("VENDA &lt;\xe0 vista&gt; &amp; cia"));
    QFile json(QDir(gravadas.path()).filePath(QStringLiteral("mensagem-1.json")));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QJsonObject m = QJsonDocument::fromJson(json.readAll()).object();
    EXPECT_EQ(m[QStringLiteral("cabecalhos")].toObject()[QStringLiteral("Subject")].toString(),
              QStringLiteral("Balancete - 01/02/2024 a 29/02/2024"));
}

// A cash account in credit brought forward: the opening row shows it under "Saldo" with its
// minus sign, and the totals in and out are the period's entries alone.
TEST_F(TelaLivroCaixa, SaldoAnteriorNegativoComSeuSinal)
{
    // Names debit and credit explicitly, since the side on which cash account 5 stands decides the
    // sign here: a debit brings money in, a credit takes it out.
    const auto lanca = [&](const QDate& data, int debito, int credito, double valor) {
        Gravacao g;
        g.lancamento.empresa = 901;
        g.lancamento.regime = QStringLiteral("SS");
        g.lancamento.debito = debito;
        g.lancamento.credito = credito;
        g.lancamento.lancamento = data;
        g.lancamento.historico = QStringLiteral("HIST");
        g.lancamento.valor = valor;
        g.contasUsadas = {debito, credito};
        GravaLancamento(banco.db(), g);
    };
    // Dated before the period and crediting account 5, this entry counts only in the opening
    // balance. The running balance then goes -128.973,89, -127.973,89, -128.000,00.
    lanca(QDate(2019, 12, 15), 90001, 5, 128973.89);
    lanca(QDate(2020, 1, 10), 5, 90001, 1000.00);
    lanca(QDate(2020, 1, 20), 90001, 5, 26.11);
    tela->txtDataI->setText(QStringLiteral("01/01/2020"));
    tela->txtDataF->setText(QStringLiteral("31/01/2020"));
    tela->cmdExibir_Click();
    ASSERT_EQ(tela->lvwLista->topLevelItemCount(), 3);
    const QTreeWidgetItem* abertura = tela->lvwLista->topLevelItem(0);
    EXPECT_EQ(abertura->text(1), QStringLiteral("SALDO ANTERIOR"));
    // The two amount columns before the balance hold a single space in this row, not an empty
    // text.
    EXPECT_EQ(abertura->text(4), QStringLiteral(" "));
    EXPECT_EQ(abertura->text(5), QStringLiteral(" "));
    EXPECT_EQ(abertura->text(6), QStringLiteral("-128.973,89"));
    // In: 1.000,00; out: 26,11; balance: -128.973,89 + 1.000,00 - 26,11.
    EXPECT_EQ(tela->txtTDebito->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(tela->txtTCredito->text(), QStringLiteral("26,11"));
    EXPECT_EQ(tela->txtTSaldo->text(), QStringLiteral("-128.000,00"));
    EXPECT_EQ(tela->lvwLista->topLevelItem(2)->text(6), QStringLiteral("-128.000,00"));
}
