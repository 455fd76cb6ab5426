/*
 * Drives the closing, statement and trial balance windows over a small posted ledger, then
 * compares widgets, collected messages and table counts with amounts worked out by hand. A closing
 * runs from frmACPV, where both questions must be answered before registering, to frmECR, where
 * cmdConcordo writes the entries; the yearly statements are opened after that. Handlers for a
 * modal window are queued before the action that opens it, because that action does not return
 * until the window closes. The page plan test needs neither windows nor a database: it draws print
 * models and counts the rows on their pages.
 */
#include "ApoioDemonstracoes.h"
#include "ApoioJanelas.h"
#include "books/JanelasLivros.h"
#include "core/banco/Conexao.h"
#include "core/interface/RegistroJanelas.h"
#include "core/relatorio/frmImpressao.h"
#include "statements/JanelasDemonstracoes.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/impressao/ImpressaoBalancete.h"
#include "statements/impressao/ImpressaoResultado.h"
#include "statements/janelas/frmACPV.h"
#include "statements/janelas/frmBalancete.h"
#include "statements/janelas/frmBalanco.h"
#include "statements/janelas/frmECR.h"
#include "statements/janelas/frmResultadoMes.h"
#include "statements/janelas/frmResultados.h"
#include "statements/modelos/BalancoNaData.h"
#include "statements/nucleo/Saldos.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelaModal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <thread>

// The drawing's texts.
static QStringList Textos(const DesenhoPagina& desenho)
{
    QStringList t;
    // Keeps the order in which the page was drawn and skips items that are not text, so callers
    // can search for a caption or count rows by prefix.
    for (const ItemDesenho& i : desenho)
        if (i.tipo == ItemDesenho::Tipo::Texto)
            t << i.texto;
    return t;
}

using namespace contas;
using namespace Qt::StringLiterals;

namespace {

// The ledger touches four accounts: stock, cash, interest income and rent. For 2023 the result is
// 3.000,00 - 800,25 = 2.199,75 of profit; 2024 has only 500,00 of interest. Tests that post more
// entries derive their expected totals from these.
class Janelas : public DemonstracoesTeste {
protected:
    void SetUp() override
    {
        DemonstracoesTeste::SetUp();
        // Tests ask for windows by name, so both sets are registered before any test calls abre.
        RegistraJanelasLivros();
        RegistraJanelasDemonstracoes();
        lanca(QDate(2023, 6, 1), Estoque, Caixa, 1000.00);
        lanca(QDate(2023, 7, 1), Caixa, JurosAtivos, 3000.00);
        lanca(QDate(2023, 8, 1), Aluguel, Caixa, 800.25);
        lanca(QDate(2024, 2, 1), Caixa, JurosAtivos, 500.00);
    }
    RoteiroMensagens mensagens;
    RoteiroDialogos dialogos;
};

// A user closes 2023 through the two closing windows; the statements of the year then open and
// reopening the year gives it back. The stock bought inside the year is no opening stock: it
// stays in stock and reaches no cost.
TEST_P(Janelas, EncerraOAnoPelasJanelas)
{
    QPointer<frmACPV> acpv = abre<frmACPV>(u"frmACPV"_s);
    ASSERT_TRUE(acpv);
    EXPECT_EQ(acpv->lblDataEncerramento->text(), u"31/12/2023"_s);
    EXPECT_EQ(acpv->lblEstInicialV->text(), u"0,00 "_s);
    EXPECT_EQ(acpv->lblCPVV->text(), u"0,00 "_s);
    // Nothing is answered yet, so the click must stop at question 1 with a message. The same
    // window is then used to go on, which shows that the refusal leaves it open.
    acpv->cmdRegistrar_Click();
    EXPECT_EQ(mensagens.textos().last(), u"Por favor, responda a questão 1 antes de continuar."_s);
    acpv->opt1Sim->setChecked(true);
    acpv->opt2SemEstoque->setChecked(true);
    acpv->cmdRegistrar_Click();
    QPointer<frmECR> ecr = EsperaJanela<frmECR>(u"frmECR"_s);
    ASSERT_TRUE(ecr);
    // The QPointer turns null when the window is destroyed, so this waits for the first step to be
    // really gone and not merely hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !acpv; }, 10000)) << "the first step closes";
    EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE"), 0) << "registering writes nothing";
    // One row for each result account with a balance, interest and rent. The stock account is no
    // result account and must not be listed.
    EXPECT_EQ(ecr->lvwDemonstrativo->topLevelItemCount(), 2);
    // Credits count as negative here, so a profit shows with a minus sign: 800,25 - 3.000,00 =
    // -2.199,75. The income statement further down shows the same profit as positive.
    EXPECT_EQ(ecr->txtResultado->text(), u"-2.199,75"_s);
    ecr->cmdConcordo->click();
    EXPECT_TRUE(EsperaFechar(ecr));
    EXPECT_TRUE(ExercicioEncerrado(db(), Empresa, 2023));
    EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE"), 2);
    // It says what it wrote: the two result accounts closed, 3.000,00 - 800,25 of profit.
    EXPECT_EQ(mensagens.textos().last(),
              u"Encerramento de 31/12/2023 registrado: 2 lançamento(s) de encerramento "
              "gravado(s), 0 de estoques e custo e 2 das contas de resultado. Resultado do "
              "exercício: lucro de R$ 2.199,75. O inventário de 2023 foi registrado com valor "
              "zero."_s);

    QPointer<frmResultados> dre = abre<frmResultados>(u"frmResultados"_s);
    ASSERT_TRUE(dre);
    // 2024 has postings too, but only the closed 2023 may be offered.
    ASSERT_EQ(dre->cboAno->count(), 1);
    EXPECT_EQ(dre->cboAno->currentText(), u"2023"_s);
    QStringList textos;
    for (int i = 0; i < dre->lvwTabela->topLevelItemCount(); ++i)
        textos << dre->lvwTabela->topLevelItem(i)->text(0) + u"|"_s +
                      dre->lvwTabela->topLevelItem(i)->text(1);
    // With no opening stock and no cost, the cost line has to be absent altogether, not shown as
    // zero.
    EXPECT_FALSE(textos.join(u'\n').contains(u"CUSTO DAS MERCADORIAS VENDIDAS"_s))
        << textos.join(u'\n').toStdString();
    EXPECT_TRUE(textos.contains(u"LUCRO LÍQUIDO|2.199,75"_s)) << textos.join(u'\n').toStdString();
    dre->close();

    QPointer<frmBalanco> balanco = abre<frmBalanco>(u"frmBalanco"_s);
    ASSERT_TRUE(balanco);
    EXPECT_EQ(balanco->cboAno->currentText(), u"2023"_s);
    EXPECT_GT(balanco->lvwAtivo->topLevelItemCount(), 2);
    EXPECT_EQ(balanco->findChild<QLabel*>(u"Label4"_s)->text(), u"Notas Explicativas"_s);
    balanco->close();
}

// The closing window lists the result accounts by their code, whatever order the chart's rows
// were made in: a company's own sales account, made after the shared chart, before the interest
// and the rent.
TEST_P(Janelas, EncerramentoListaAsContasPeloCodigo)
{
    // The new row is inserted last but its classification 3.1.1.1.50 sorts before 3.3.1.1.1. A
    // list in insertion order would therefore put it at the end and fail the comparison below.
    const int vendas = conta({3, 1, 1, 1, 50}, "VENDAS DA LOJA", Empresa);
    lanca(QDate(2023, 9, 1), Caixa, vendas, 1250.40);
    QPointer<frmACPV> acpv = abre<frmACPV>(u"frmACPV"_s);
    ASSERT_TRUE(acpv);
    acpv->opt1Sim->setChecked(true);
    acpv->opt2SemEstoque->setChecked(true);
    acpv->cmdRegistrar_Click();
    QPointer<frmECR> ecr = EsperaJanela<frmECR>(u"frmECR"_s);
    ASSERT_TRUE(ecr);
    QStringList linhas;
    // Columns 1 and 2 hold the classification and the account's name; joined, they check order and
    // naming in one comparison.
    for (int i = 0; i < ecr->lvwDemonstrativo->topLevelItemCount(); ++i)
        linhas << ecr->lvwDemonstrativo->topLevelItem(i)->text(1) + u' ' +
                      ecr->lvwDemonstrativo->topLevelItem(i)->text(2);
    EXPECT_EQ(linhas, (QStringList{u"3.1.1.1.50 VENDAS DA LOJA"_s, u"3.3.1.1.1 JUROS ATIVOS"_s,
                                   u"4.2.2.1.1 ALUGUÉIS DE IMÓVEIS"_s}));
    // Closed without cmdConcordo: the test is about the listing only, and the year stays open.
    ecr->close();
}

// Tervano's year through its windows: a bank charge and a meal allowance reach the lines that
// name them in the statement up to the month and in the closed year's, which show one gross
// profit; the closed year's balance sheet shows the profit positive on the liability side,
// whose groups add to its total.
TEST_P(Janelas, LinhasDoAnoPelasJanelasDoTervano)
{
    constexpr int DespesasBancarias = 421, Alimentacao = 360; // 4.2.2.5.3, 4.2.1.3.2
    lanca(QDate(2023, 8, 15), DespesasBancarias, Caixa, 45.90);
    lanca(QDate(2023, 9, 5), Alimentacao, Caixa, 300.00);
    // Captions are trimmed because the lists indent them. A caption that appears twice keeps its
    // last value, and a missing one reads as an empty string, which fails against the expected
    // amounts.
    const auto itens = [](const QTreeWidget* lista) {
        QMap<QString, QString> m;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            m.insert(lista->topLevelItem(i)->text(0).trimmed(), lista->topLevelItem(i)->text(1));
        return m;
    };
    // The profit is 3.000,00 - 300,00 - 800,25 - 45,90 = 1.853,85. One map serves both statements,
    // so the open year's and the closed year's lines cannot drift apart unnoticed.
    const QMap<QString, QString> esperado{{u"RECEITAS"_s, u"3.000,00"_s},
                                          {u"LUCRO BRUTO"_s, u"3.000,00"_s},
                                          {u"DESPESAS COM PESSOAL"_s, u"-300,00"_s},
                                          {u"OUTRAS DESPESAS ADMINISTRATIVAS"_s, u"-800,25"_s},
                                          {u"DESPESAS FINANCEIRAS"_s, u"-45,90"_s},
                                          {u"LUCRO LÍQUIDO"_s, u"1.853,85"_s}};
    QPointer<frmResultadoMes> mes = abre<frmResultadoMes>(u"frmResultadoMes"_s);
    ASSERT_TRUE(mes);
    mes->txtPeriodo->setText(u"31/12/2023"_s);
    // With a closing stock of 0 typed in, the gross profit must still equal the full revenue of
    // 3.000,00: the 1.000,00 of goods bought in June must not turn into cost.
    mes->txtVlrEstoque->setText(u"0"_s);
    mes->CarregaDemonstrativo();
    const QMap<QString, QString> noMes = itens(mes->lvwTabela);
    for (auto i = esperado.begin(); i != esperado.end(); ++i)
        EXPECT_EQ(noMes.value(i.key()), i.value()) << "up to the month: " << i.key().toStdString();
    // A line without postings is left out of the statement, so the map has no such key.
    EXPECT_FALSE(noMes.contains(u"DESPESAS COM VENDAS"_s)) << "no selling expense was posted";
    mes->close();

    QPointer<frmACPV> acpv = abre<frmACPV>(u"frmACPV"_s);
    ASSERT_TRUE(acpv);
    acpv->opt1Sim->setChecked(true);
    acpv->opt2SemEstoque->setChecked(true);
    acpv->cmdRegistrar_Click();
    QPointer<frmECR> ecr = EsperaJanela<frmECR>(u"frmECR"_s);
    ASSERT_TRUE(ecr);
    ecr->cmdConcordo->click();
    ASSERT_TRUE(EsperaFechar(ecr));
    ASSERT_TRUE(ExercicioEncerrado(db(), Empresa, 2023));

    QPointer<frmResultados> dre = abre<frmResultados>(u"frmResultados"_s);
    ASSERT_TRUE(dre);
    const QMap<QString, QString> doAno = itens(dre->lvwTabela);
    for (auto i = esperado.begin(); i != esperado.end(); ++i)
        EXPECT_EQ(doAno.value(i.key()), i.value()) << "closed year: " << i.key().toStdString();
    dre->close();

    QPointer<frmBalanco> balanco = abre<frmBalanco>(u"frmBalanco"_s);
    ASSERT_TRUE(balanco);
    const QTreeWidget* passivo = balanco->lvwPassivo;
    // Row 0 is the side's total and the rows after it are its parts. The size is asserted first
    // because the code below reads rows by index.
    ASSERT_GT(passivo->topLevelItemCount(), 2);
    EXPECT_EQ(passivo->topLevelItem(0)->text(1), u"1.853,85"_s);
    qint64 grupos = 0;
    QString lucros;
    // Starts at 1 to leave the total out of the sum that is compared with it.
    for (int i = 1; i < passivo->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* l = passivo->topLevelItem(i);
        // Bold marks the group rows. Adding the detail rows as well would count the same money
        // twice.
        if (l->font(0).bold())
            grupos +=
                qRound64(QString(l->text(1)).remove(u'.').replace(u',', u'.').toDouble() * 100);
        if (l->text(0).endsWith(u"LUCROS OU PREJUÍZOS ACUMULADOS"_s))
            lucros = l->text(1);
    }
    EXPECT_EQ(grupos, 185385) << "the liability side's groups add to its total";
    EXPECT_EQ(lucros, u"---->  1.853,85"_s);
    // The asset side agrees by another route: stock 1.000,00 plus cash of 3.000,00 - 1.000,00 -
    // 800,25 - 45,90 - 300,00 = 853,85 gives 1.853,85.
    EXPECT_EQ(balanco->lvwAtivo->topLevelItem(0)->text(1), u"1.853,85"_s);
    balanco->close();
}

// The inventory question answered "Sim" without an inventory, or "Não": the message, the
// inventory window, the answer cleared; "Não possuo estoques" clicked then is taken and
// registers as ever.
TEST_P(Janelas, PerguntaDoInventarioDepoisSemEstoque)
{
    for (const QString& resposta : {u"opt2Sim"_s, u"opt2Nao"_s}) {
        SCOPED_TRACE(resposta.toStdString());
        QPointer<frmACPV> acpv = abre<frmACPV>(u"frmACPV"_s);
        ASSERT_TRUE(acpv);
        // Queued before the click, since the click opens the inventory window and is held there
        // until something closes it.
        QuandoModal([](QWidget* janela) { janela->close(); });
        acpv->findChild<QRadioButton*>(resposta)->click();
        QTest::qWait(50);
        // The window is checked again after events have run, because it must survive the inventory
        // window closing; the QPointer would be null otherwise.
        ASSERT_TRUE(acpv);
        EXPECT_FALSE(acpv->findChild<QRadioButton*>(resposta)->isChecked());
        acpv->opt2SemEstoque->click();
        QTest::qWait(20);
        ASSERT_TRUE(acpv);
        EXPECT_TRUE(acpv->opt2SemEstoque->isChecked());
        acpv->opt1Sim->setChecked(true);
        acpv->cmdRegistrar_Click();
        QPointer<frmECR> ecr = EsperaJanela<frmECR>(u"frmECR"_s);
        ASSERT_TRUE(ecr);
        // Leaves the second step without writing, so the year is still open and the next pass can
        // start from the same first window.
        ecr->cmdRegistros->click();
        EXPECT_TRUE(EsperaFechar(ecr));
    }
}

// Leaving the second step writes nothing, and neither does leaving it unanswered: the window
// waits for "Concordo" however long the user reads it.
TEST_P(Janelas, SairOuNaoResponderNadaGrava)
{
    // Both passes leave the year unclosed, which is what lets the second one open frmACPV for the
    // same date.
    for (const bool sai : {true, false}) {
        QPointer<frmACPV> acpv = abre<frmACPV>(u"frmACPV"_s);
        ASSERT_TRUE(acpv);
        acpv->opt1Sim->setChecked(true);
        acpv->opt2SemEstoque->setChecked(true);
        acpv->cmdRegistrar_Click();
        QPointer<frmECR> ecr = EsperaJanela<frmECR>(u"frmECR"_s);
        ASSERT_TRUE(ecr);
        if (sai)
            ecr->cmdRegistros->click();
        // The wait keeps processing events, so anything on a timer that closed the window or wrote
        // the entries would have its chance to do so before the checks.
        QTest::qWait(3300);
        // The pointer is tested before isVisible because after leaving, the window may already be
        // destroyed. It must be showing exactly when the user did not leave.
        EXPECT_EQ(ecr && ecr->isVisible(), !sai);
        EXPECT_EQ(linhas("encerramentos"), 0);
        EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE"), 0);
        if (ecr)
            ecr->close();
    }
}

// The trial balance on screen, and a database failure that leaves the screen as it was.
TEST_P(Janelas, BalanceteNaTelaEFalhaDoBanco)
{
    QPointer<frmBalancete> tela = abre<frmBalancete>(u"frmBalancete"_s);
    ASSERT_TRUE(tela);
    tela->txtData->setText(u"31/12/2019"_s);
    tela->cmdExibir_Click();
    EXPECT_EQ(mensagens.textos().last(),
              u"A data informada não pode ser inferior à data do \rinício das atividades da "
              "empresa."_s);
    // The refused date must not reach the title, which still has no date.
    EXPECT_EQ(tela->lblBalancete->text(), u"Balancete"_s);
    tela->txtData->setText(u"29/02/2024"_s);
    tela->cmdExibir_Click();
    EXPECT_EQ(tela->lblBalancete->text(), u"Balancete de 29/02/2024"_s);
    // The four accounts of the fixture, since 2023 was never closed and the interest and rent
    // accounts still carry their balances.
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 4);
    EXPECT_EQ(tela->txtDebito->text(), tela->txtCredito->text());
    // The date stays for the next look at the balance.
    EXPECT_EQ(tela->txtData->text(), u"29/02/2024"_s);
    EXPECT_TRUE(tela->cmdImprimir->isEnabled());

    // Renaming the table makes the next calculation fail with a genuine database error. The name
    // is restored before the checks, so that later queries find the table again.
    sql("ALTER TABLE lancamentos RENAME TO lancamentos_fora");
    tela->txtData->setText(u"31/03/2024"_s);
    tela->cmdExibir_Click();
    sql("ALTER TABLE lancamentos_fora RENAME TO lancamentos");
    EXPECT_TRUE(mensagens.textos().last().startsWith(u"Não foi possível calcular o balancete."_s));
    EXPECT_TRUE(tela->isVisible());
    // The title and rows are those of the last balance that worked, not of the date that was typed
    // when the calculation failed.
    EXPECT_EQ(tela->lblBalancete->text(), u"Balancete de 29/02/2024"_s);
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 4);
    tela->close();
}

// A double click or Enter on an account of the trial balance shows its ledger, from January to
// the balance's date, computed.
TEST_P(Janelas, ContaDoBalanceteAbreSeuRazao)
{
    for (const bool porEnter : {false, true}) {
        SCOPED_TRACE(porEnter ? "Enter" : "duplo clique");
        QPointer<frmBalancete> tela = abre<frmBalancete>(u"frmBalancete"_s);
        ASSERT_TRUE(tela);
        tela->txtData->setText(u"29/02/2024"_s);
        tela->cmdExibir_Click();
        QTreeWidgetItem* caixa = nullptr;
        // Rows carry a key in the user data of column 0, "P" followed by the account's code, so
        // the cash row is found without relying on its position or caption. The loop stops at the
        // first match.
        for (int i = 0; i < tela->lvwLista->topLevelItemCount() && !caixa; ++i)
            if (tela->lvwLista->topLevelItem(i)->data(0, Qt::UserRole) == u"P%1"_s.arg(Caixa))
                caixa = tela->lvwLista->topLevelItem(i);
        ASSERT_TRUE(caixa);
        QString conta, inicio, fim;
        // Starts at -1, and the texts start empty, so the checks after the modal fail if the
        // ledger window never opened.
        int linhas = -1;
        QuandoModal([&](QWidget* razao) {
            EXPECT_EQ(razao->objectName(), u"frmRazaoConta"_s);
            conta = razao->findChild<QLabel*>(u"lblCodConta"_s)->text();
            inicio = razao->findChild<QLineEdit*>(u"txtDataI"_s)->text();
            fim = razao->findChild<QLineEdit*>(u"txtDataF"_s)->text();
            linhas = razao->findChild<QTreeWidget*>(u"lvwLista"_s)->topLevelItemCount();
        });
        // Enter acts on the current row of the focused list, so both are set before the key is
        // sent.
        tela->lvwLista->setCurrentItem(caixa);
        tela->lvwLista->setFocus();
        if (porEnter)
            QTest::keyClick(tela->lvwLista, Qt::Key_Return);
        else
            Q_EMIT tela->lvwLista->itemDoubleClicked(caixa, 0);
        EXPECT_EQ(conta, QString::number(Caixa));
        EXPECT_EQ(inicio, u"01/01/2024"_s);
        EXPECT_EQ(fim, u"29/02/2024"_s);
        EXPECT_GT(linhas, 0);
        tela->close();
        QCoreApplication::processEvents();
    }
}

// The balance sheet at a date: another PC sees no trace of the simulated closing, during the
// simulation or after it.
TEST_P(Janelas, BalancoNaDataNaoDeixaRastro)
{
    PedidoEncerramento p;
    p.empresa = Empresa;
    p.programa = &programa();
    p.data = p.dataProposta = QDate(2024, 6, 30);
    // Amounts are in cents: 50000 is a closing stock of 500,00.
    p.estoqueFinal = 50000;
    const QString descricao = StringConexao;
    // -1 stands for "never counted". A 0 from the other connection can then only come from a count
    // that ran.
    int vistoPorOutro = -1, vistoPeloProprio = -1;
    const auto conta = [](QSqlDatabase c) {
        return ValorSQL(c, u"SELECT COUNT(*) FROM encerramentos"_s).toInt() +
               ValorSQL(c, u"SELECT COUNT(*) FROM lancamentos WHERE encerramento = TRUE"_s).toInt();
    };
    // The callback runs while the simulated closing is in place, the only moment when its own
    // connection sees the rows and another must not.
    const BalancoNaData b = MontaBalancoNaData(db(), p, [&] {
        vistoPeloProprio = conta(db());
        // A Qt database connection belongs to the thread that opened it, so the second one is
        // opened, used and closed inside this thread. The handle passed to conta is released at
        // the end of that statement, before FechaConexao runs.
        std::thread outro([&] {
            vistoPorOutro = conta(AbreConexao(descricao, u"outro_pc"_s));
            FechaConexao(u"outro_pc"_s);
        });
        // Joined before the callback returns: the other count then falls within the simulation,
        // and its variable is written before the main thread reads it.
        outro.join();
    });
    EXPECT_GT(vistoPeloProprio, 0);
    EXPECT_EQ(vistoPorOutro, 0);
    EXPECT_EQ(conta(db()), 0);
    // The 1.000,00 bought in 2023 is opening stock for 2024, although 2023 itself was not closed.
    // Nothing was bought in 2024, so the cost is 1.000,00 - 500,00 = 500,00.
    EXPECT_EQ(b.estoqueInicial, 100000);
    EXPECT_EQ(b.custo, 100000 - 50000);
    EXPECT_FALSE(b.balanco.ativo.isEmpty());
    EXPECT_FALSE(ExercicioEncerrado(db(), Empresa, 2024));
}

// The income statement's print turns to the year before with "&Avançar" and back with
// "&Retornar", and the screen follows: the listed year, or the page's rows for a year that is not
// listed (none before the company started).
TEST_P(Janelas, ImpressaoDoResultadoTrocaOAno)
{
    // Only the closing records are inserted, without closing entries; that is enough for the
    // window to list these years. 2021 and 2022 are left out so that the page before 2023 belongs
    // to a year that is not listed.
    for (const int ano : {2020, 2023, 2024})
        sql("INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) VALUES "
            "(?, ?, ?, TRUE, TRUE)",
            {Empresa, QDate(ano, 12, 31), QDate(ano + 1, 1, 10)});
    QPointer<frmResultados> dre = abre<frmResultados>(u"frmResultados"_s);
    ASSERT_TRUE(dre);
    ASSERT_EQ(dre->cboAno->currentText(), u"2024"_s);
    // Reads the profit from the screen each time it is called, so it follows the year the print
    // has switched to. It gives an empty text when the list has no such line.
    const auto lucro = [&] {
        for (int i = 0; i < dre->lvwTabela->topLevelItemCount(); ++i)
            if (dre->lvwTabela->topLevelItem(i)->text(0).startsWith(u"LUCRO LÍQUIDO"_s))
                return dre->lvwTabela->topLevelItem(i)->text(1);
        return QString();
    };
    EXPECT_EQ(lucro(), u"500,00"_s);

    // Page 2 is the year before the chosen one. From 2024 it is 2023, which is listed, so the
    // combo moves. From 2023 it is 2022, so the combo stays and six rows show. From 2020 it is
    // 2019, with no rows.
    struct Caso {
        int escolhido;
        QString anoDaPagina2; // shown in cboAno on page 2
        int linhasDaPagina2;  // -1: the year's own rows
    };
    for (const Caso& c :
         {Caso{2024, u"2023"_s, -1}, Caso{2023, u"2023"_s, 6}, Caso{2020, u"2020"_s, 0}}) {
        dre->cboAno->setCurrentText(QString::number(c.escolhido));
        const int linhasEscolhido = dre->lvwTabela->topLevelItemCount();
        bool visto = false;
        // Queued before cmdImprimir_Click, which holds the test while the print window is open;
        // the lambda runs from the event loop inside that call. A failed ASSERT in it leaves only
        // the lambda, so visto reports whether it reached its end.
        QTimer::singleShot(0, [&] {
            auto* impressao = qobject_cast<frmImpressao*>(JanelaAberta(u"frmRelResultado"_s));
            ASSERT_TRUE(impressao);
            QTest::qWait(20);
            EXPECT_FALSE(impressao->cmdPrimeira->isEnabled());
            EXPECT_TRUE(impressao->cmdUltima->isEnabled());
            EXPECT_FALSE(impressao->cmdRetornar->isEnabled());
            ASSERT_TRUE(impressao->cmdAvancar->isEnabled());
            impressao->cmdAvancar->click();
            EXPECT_EQ(impressao->pagina(), 2);
            EXPECT_FALSE(impressao->cmdAvancar->isEnabled());
            EXPECT_FALSE(impressao->cmdUltima->isEnabled());
            EXPECT_TRUE(impressao->cmdRetornar->isEnabled());
            EXPECT_TRUE(impressao->cmdPrimeira->isEnabled());
            EXPECT_EQ(dre->cboAno->currentText(), c.anoDaPagina2);
            if (c.linhasDaPagina2 < 0)
                EXPECT_EQ(lucro(), u"2.199,75"_s);
            else
                EXPECT_EQ(dre->lvwTabela->topLevelItemCount(), c.linhasDaPagina2);
            // Going back must restore both the combo and the row count taken before printing,
            // including when page 2 had replaced the rows without moving the combo.
            impressao->cmdRetornar->click();
            EXPECT_EQ(dre->cboAno->currentText(), QString::number(c.escolhido));
            EXPECT_EQ(dre->lvwTabela->topLevelItemCount(), linhasEscolhido);
            visto = true;
            // Closing the print window lets cmdImprimir_Click return, so this comes last.
            impressao->close();
        });
        dre->cmdImprimir_Click();
        EXPECT_TRUE(visto) << c.escolhido;
    }
    dre->close();
}

// Page plans of the prints: every row once, rows past a sheet on the next one. The trial
// balance holds 56 rows a page but counts its pages by 55: 56 rows end with a page of totals.
TEST(PlanosDeImpressao, CadaLinhaUmaVez)
{
    // The counts sit on the edges of the two sizes. 56 rows fit on page 1 but 56 / 55 rounds up to
    // 2 pages; 57 put one row on page 2; 110 split into 56 and 54; 112 fill two pages and leave a
    // third for the totals.
    for (const auto& [linhas, paginas] : {std::pair{55, 1}, std::pair{56, 2}, std::pair{57, 2},
                                          std::pair{110, 2}, std::pair{112, 3}}) {
        Balancete b;
        b.data = QDate(2024, 12, 31);
        for (int i = 0; i < linhas; ++i)
            b.linhas.append({i, u"9.9.9.9.%1"_s.arg(i), u"CONTA"_s, 100, 0});
        // Each row is worth 100 cents, so the total differs from any single row's value for these
        // counts. The search for the total's text therefore cannot match a row.
        b.debito = 100 * linhas;
        const ModeloBalancete modelo(DemonstracoesTervano(), b, u"EMPRESA"_s, u"31/12/2024"_s);
        ASSERT_EQ(modelo.totalPaginas(), paginas) << linhas;
        int vistas = 0;
        for (int p = 1; p <= paginas; ++p)
            for (const QString& t : Textos(DesenhaPagina(modelo, p, Destino::Papel)))
                vistas += t.startsWith(u"9.9.9.9."_s);
        EXPECT_EQ(vistas, linhas);
        EXPECT_EQ(modelo.html().count(u"<html>"_s), paginas);
        // The totals stand on the last page only.
        const QStringList ultima = Textos(DesenhaPagina(modelo, paginas, Destino::Papel));
        EXPECT_TRUE(ultima.contains(TextoValorBalancete(100 * linhas))) << linhas;
        if (paginas > 1) {
            EXPECT_FALSE(Textos(DesenhaPagina(modelo, 1, Destino::Papel))
                             .contains(TextoValorBalancete(100 * linhas)));
        }
    }
    // Holds 45 rows, more than one sheet of the income statement takes.
    QVector<LinhaDemonstrativo> quarenta;
    for (int i = 0; i < 45; ++i)
        quarenta.append({u"   CONTA %1"_s.arg(i), 100, false});
    // The second year has no rows but still gets its page: two sheets for 2024 and one for 2023
    // make three.
    const ModeloResultado resultado(DemonstracoesTervano(),
                                    {{QDate(2024, 12, 31), quarenta}, {QDate(2023, 12, 31), {}}},
                                    u"EMPRESA"_s);
    ASSERT_EQ(resultado.totalPaginas(), 3);
    int vistas = 0;
    for (int p = 1; p <= 3; ++p)
        for (const QString& t : Textos(DesenhaPagina(resultado, p, Destino::Papel)))
            vistas += t.startsWith(u"   CONTA "_s);
    EXPECT_EQ(vistas, 45);
    // The html has one document per year, not per sheet, so it counts 2 where the paper has 3
    // pages. The trial balance above has one per page.
    EXPECT_EQ(resultado.html().count(u"<html>"_s), 2);
}

// TEST_P cases run only once their suite is instantiated; the plain TEST of the page plans does
// not depend on this.
INSTANCIA_MOTORES(Janelas);

} // namespace
