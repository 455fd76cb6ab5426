/*
 * Drives the frmCalcSS window through its widgets against a test database and compares lists,
 * messages and printed pages with amounts worked out by hand. The fixture stores a company, its
 * establishments and twelve months of sales; each test adds its own entries, opens the window with
 * abre, picks a month with Periodo and moves to the third tab when it needs the computation.
 * Entries are stored before the period is chosen, because the lists are filled from the database
 * at that point. Messages are collected in mensagens and read from there.
 */
#include "ImpostosTeste.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "core/relatorio/frmImpressao.h"
#include "taxes/JanelasImpostos.h"
#include "taxes/raziviv/frmCalcSS.h"
#include "tests/apoio/FormularioTeste.h"

#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace ContasTeste;

// A company active since 2020 with a head office and two branches; sales (annex I) of
// 10.000,00 a month from March 2023 to February 2024 in the head office.
class CalcSS : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    // GetParam is static in WithParamInterface, so it can be used here although that base is
    // constructed after FormularioTeste.
    CalcSS() : FormularioTeste(GetParam()) {}
    void SetUp() override
    {
        // Must run before abre, which has the window created from its name alone.
        RegistraJanelasImpostos();
        EmpresaSimples(db(), QDate(2020, 1, 1));
        Filial(db(), QStringLiteral("M"), QStringLiteral("0001"), QStringLiteral("EST1"));
        Filial(db(), QStringLiteral("F"), QStringLiteral("0003"), QStringLiteral("EST3"));
        // Branch 0002 is stored after 0003 on purpose: the first test expects the columns in order
        // of number, not of insertion.
        Filial(db(), QStringLiteral("F"), QStringLiteral("0002"), QStringLiteral("EST2"));
        PlanoTeste(db());
        // Runs from 10 March 2023 to 10 February 2024, twelve entries adding up to 120.000,00; the
        // next date, 10 March 2024, is past the limit. March 2024 itself is left for the tests to
        // fill.
        for (QDate d(2023, 3, 10); d < QDate(2024, 3, 1); d = d.addMonths(1))
            LancaSS(db(), d, Caixa, Vendas, 10000, QStringLiteral("EST1"));
    }
    QSqlDatabase db() const { return banco.db(); }

    frmCalcSS* abre()
    {
        auto* janela = qobject_cast<frmCalcSS*>(CriaJanela(QStringLiteral("frmCalcSS")));
        // Closing the window deletes it, so the tests hold it in a QPointer, which turns null at
        // that moment.
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        ProcessaEventos();
        return janela;
    }

    // Chooses a period as the user does: the year, then the month.
    static void Periodo(frmCalcSS* janela, int mes, int ano)
    {
        // findText gives -1 for a year not in the list, which would leave the box with no choice.
        const int i = janela->cboAno->findText(QString::number(ano));
        janela->cboAno->setCurrentIndex(i);
        // Qt emits activated only when the user picks an item, not on setCurrentIndex, so the
        // signal is sent by hand here and for the month.
        Q_EMIT janela->cboAno->activated(i);
        janela->cboMes->setCurrentIndex(mes - 1);
        Q_EMIT janela->cboMes->activated(mes - 1);
    }

    // Reads every column, so a surplus column fails the comparison too. The row must exist, as
    // topLevelItem returns null outside the list.
    static QStringList Linha(const QTreeWidget* lista, int i)
    {
        QStringList textos;
        for (int c = 0; c < lista->columnCount(); ++c)
            textos << lista->topLevelItem(i)->text(c);
        return textos;
    }

    static QStringList Cabecalho(const QTreeWidget* lista)
    {
        QStringList textos;
        for (int c = 0; c < lista->columnCount(); ++c)
            textos << lista->headerItem()->text(c);
        return textos;
    }
};

} // namespace

TEST_P(CalcSS, MatrizEDuasFiliaisComValorFixoEImpressao)
{
    // The sales differ by establishment so that an amount landing in the wrong column shows.
    // Services are added only to EST1, to leave the branches without a value in that row.
    for (const auto& [filial, valor] :
         {std::pair{"EST1", 1000.0}, std::pair{"EST2", 2000.0}, std::pair{"EST3", 3000.0}})
        LancaSS(db(), QDate(2024, 3, 15), Caixa, Vendas, valor, QString::fromLatin1(filial));
    LancaSS(db(), QDate(2024, 3, 20), Caixa, Servicos, 500, QStringLiteral("EST1"));

    QPointer<frmCalcSS> janela = abre();
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->lblEmpresaV->text(), QStringLiteral("COMERCIO SIMPLES LTDA"));
    EXPECT_EQ(janela->cboAno->itemText(0), QStringLiteral("2020"));
    // Depends on the clock of the machine: the window opens on the current year, so the tests
    // choose 2024 themselves.
    EXPECT_EQ(janela->cboAno->currentText(), QString::number(QDate::currentDate().year()));
    Periodo(janela, 3, 2024);
    // The twelve months before the chosen one: row 0 is March 2023 and row 11 February 2024. The
    // payroll list has the same twelve rows even with no payroll stored.
    ASSERT_EQ(janela->lvwHistFat->topLevelItemCount(), 12);
    EXPECT_EQ(janela->lvwHistFat->topLevelItem(0)->text(0), QStringLiteral("Março"));
    EXPECT_EQ(janela->lvwHistFat->topLevelItem(11)->text(2), QStringLiteral("10.000,00"));
    EXPECT_EQ(janela->lvwSalarios->topLevelItemCount(), 12);

    // Moving to this tab runs the computation; with all the data present it must give no message.
    janela->TabStrip1->setCurrentIndex(2);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    const QStringList colunas{QStringLiteral("Atividade Econômica"), QStringLiteral("Soma"),
                              QStringLiteral("Matriz 0001"), QStringLiteral("Filial 0002"),
                              QStringLiteral("Filial 0003")};
    EXPECT_EQ(Cabecalho(janela->lvwRecs), colunas);
    EXPECT_EQ(Cabecalho(janela->lvwVlrDevidos), colunas);
    ASSERT_EQ(janela->lvwRecs->topLevelItemCount(), 2);
    EXPECT_EQ(Linha(janela->lvwRecs, 0),
              (QStringList{"VENDAS", "6.000,00", "1.000,00", "2.000,00", "3.000,00"}));
    // Sales pay 4 %: 6.000,00 gives 240,00, split 40, 80 and 120. Services pay 6 %, 30,00 on
    // 500,00, and an establishment without revenue shows an empty cell, not 0,00.
    EXPECT_EQ(Linha(janela->lvwVlrDevidos, 0),
              (QStringList{"VENDAS", "240,00", "40,00", "80,00", "120,00"}));
    EXPECT_EQ(Linha(janela->lvwVlrDevidos, 1), (QStringList{"SERVICOS", "30,00", "30,00", "", ""}));

    // A fixed ICMS of 150,00: the ICMS share leaves the sales and 150,00 joins each amount.
    janela->optICMS->setChecked(true);
    QTest::keyClicks(janela->txtVlrFixo, QStringLiteral("150"));
    // Without ICMS the sales rate is 2,75 %: 27,50 + 150 = 177,50 for the head office. The sum
    // takes the fixed amount three times, 165 + 450 = 615. Services lose no share, so they go from
    // 30 to 180.
    EXPECT_EQ(Linha(janela->lvwVlrDevidos, 0),
              (QStringList{"VENDAS", "615,00", "177,50", "205,00", "232,50"}));
    EXPECT_EQ(Linha(janela->lvwVlrDevidos, 1),
              (QStringList{"SERVICOS", "180,00", "180,00", "", ""}));

    // The statement opens as a child of the calculation window, which is why findChild can reach
    // it by object name.
    janela->cmdImprimir->click();
    ProcessaEventos();
    auto* impressao = janela->findChild<frmImpressao*>(QStringLiteral("frmCalcSSImprimir"));
    ASSERT_NE(impressao, nullptr);
    EXPECT_EQ(impressao->windowTitle(), QStringLiteral("Raziviv Nacional - Demonstrativo de "
                                                       "Resultados"));
    // The page is drawn as lines of text holding position, font and content, so the checks below
    // cover the layout too: sales at height 43, services at 47, revenue at 148 across and the
    // amount due at 180.
    const QStringList pagina =
        TextoDoDesenho(DesenhaPagina(*impressao->modelo(), 1, Destino::Previa));
    const auto tem = [&](const QString& trecho) {
        return std::any_of(pagina.cbegin(), pagina.cend(),
                           [&](const QString& l) { return l.contains(trecho); });
    };
    EXPECT_TRUE(tem(QStringLiteral("20.00 20.00 Tahoma 14 |COMERCIO SIMPLES LTDA|")));
    EXPECT_TRUE(tem(QStringLiteral("|PERÍODO: março de 2024|")));
    EXPECT_TRUE(tem(QStringLiteral("20.00 43.00 Tahoma 8 |VENDAS|")));
    EXPECT_TRUE(tem(QStringLiteral("148.00 43.00 Tahoma 8 |6.000,00|")));
    EXPECT_TRUE(tem(QStringLiteral("180.00 43.00 Tahoma 8 |615,00|")));
    EXPECT_TRUE(tem(QStringLiteral("180.00 47.00 Tahoma 8 |180,00|")));

    // A new computation reaches the open statement.
    janela->optNenhum->setChecked(true);
    // Backspace leaves 15 in the box. The ICMS share is back in the sales, so the sum becomes 240
    // + 3 x 15 = 285. The page is drawn again from the same open statement.
    QTest::keyClick(janela->txtVlrFixo, Qt::Key_Backspace);
    const QStringList depois =
        TextoDoDesenho(DesenhaPagina(*impressao->modelo(), 1, Destino::Previa));
    EXPECT_TRUE(depois.join(u'\n').contains(QStringLiteral("|285,00|")));

    // Printed to a PDF file, as a user without a printer does.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("extrato.pdf"));
    ImpressorasSimuladas nenhuma({});
    DefineImpressaoEmPDF();
    // The file name is prepared before the click, so that the answer is there when the dialog asks
    // for it.
    dialogos.responde(pdf);
    impressao->cmdImprimir->click();
    QProcess texto;
    // Needs the pdftotext program on the machine; the final dash sends the text to standard
    // output. If it can't start, the output is empty and the checks below fail.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    texto.waitForFinished(30000);
    const QString impresso = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(impresso.contains(QStringLiteral("EXTRATO SIMPLIFICADO - Raziviv Nacional")));
    EXPECT_TRUE(impresso.contains(QStringLiteral("SERVICOS"))) << impresso.toStdString();

    // Closed before its parent, whose deletion would take the statement along.
    impressao->close();
    ProcessaEventos();
    janela->close();
    ProcessaEventos();
}

// The fixed amount reads as the user writes it, "1500.50" included; a text that is no amount
// computes nothing and is refused naming the box when pasted or left.
TEST_P(CalcSS, ValorFixoLidoComoEscritoERecusadoPeloNome)
{
    for (const auto& [filial, valor] :
         {std::pair{"EST1", 1000.0}, std::pair{"EST2", 2000.0}, std::pair{"EST3", 3000.0}})
        LancaSS(db(), QDate(2024, 3, 15), Caixa, Vendas, valor, QString::fromLatin1(filial));
    LancaSS(db(), QDate(2024, 3, 20), Caixa, Servicos, 500, QStringLiteral("EST1"));
    QPointer<frmCalcSS> janela = abre();
    ASSERT_TRUE(janela);
    Periodo(janela, 3, 2024);
    janela->TabStrip1->setCurrentIndex(2);
    janela->optICMS->setChecked(true);
    // The same 2,75 % with 1.500,50 added per establishment: 27,50 + 1.500,50 = 1.528,00, and 165
    // + 4.501,50 = 4.666,50 in the sum. Services give 30 + 1.500,50.
    const QStringList vendas{"VENDAS", "4.666,50", "1.528,00", "1.555,50", "1.583,00"};
    const QStringList servicos{"SERVICOS", "1.530,50", "1.530,50", "", ""};
    janela->txtVlrFixo->setFocus();
    QTest::keyClicks(janela->txtVlrFixo, QStringLiteral("1500.50"));
    EXPECT_EQ(Linha(janela->lvwVlrDevidos, 0), vendas);
    EXPECT_EQ(Linha(janela->lvwVlrDevidos, 1), servicos);
    // Sends the focus event straight to the box, so leaving it doesn't depend on the window being
    // active on the desktop.
    const auto sai = [&] {
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(janela->txtVlrFixo, &saida);
        ProcessaEventos();
    };
    sai();
    // The typed point was read as the decimal mark; leaving the box rewrites the amount with point
    // for thousands and comma for decimals.
    EXPECT_EQ(janela->txtVlrFixo->text(), QStringLiteral("1.500,50"));

    const QString recusa =
        QStringLiteral("Valor inválido no campo Valor a recolher: \"%1\" não é um número.");
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(janela->txtVlrFixo, Qt::Key_V, Qt::ControlModifier);
    // A refused paste leaves the earlier amount in place, and the message quotes the pasted text.
    EXPECT_EQ(janela->txtVlrFixo->text(), QStringLiteral("1.500,50"));
    EXPECT_EQ(mensagens.textos().last(), recusa.arg(QStringLiteral("abc")));
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(janela->txtVlrFixo, &entrada);
    // Entering by Tab selects the whole text, so the cursor is put at the end to make the typing
    // append instead of replace.
    janela->txtVlrFixo->setCursorPosition(janela->txtVlrFixo->text().size());
    // An exponent must not pass as a number. While the text is invalid the lists keep their last
    // amounts; on leaving, the box returns to the last valid text and the message quotes the
    // refused one.
    QTest::keyClicks(janela->txtVlrFixo, QStringLiteral("e3"));
    EXPECT_EQ(Linha(janela->lvwVlrDevidos, 0), vendas);
    sai();
    EXPECT_EQ(janela->txtVlrFixo->text(), QStringLiteral("1.500,50"));
    EXPECT_EQ(mensagens.textos().last(), recusa.arg(QStringLiteral("1.500,50e3")));
    EXPECT_EQ(Linha(janela->lvwVlrDevidos, 0), vendas);
    janela->close();
    ProcessaEventos();
}

TEST_P(CalcSS, AnexoVSemTabelaEFolhaDeSalarios)
{
    LancaSS(db(), QDate(2024, 3, 15), Caixa, ServicosV, 1000, QStringLiteral("EST1"));
    QPointer<frmCalcSS> janela = abre();
    Periodo(janela, 3, 2024);
    // Annex V revenue with nothing known of the payroll: the warning leads to the payroll page.
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_EQ(mensagens.mostradas()[0].titulo, QStringLiteral("Folha de Salários"));
    EXPECT_EQ(janela->TabStrip1->currentIndex(), 1);

    // The payroll stored twice for one month: one row, the list read again from the table.
    janela->cboMesSalarios->setCurrentIndex(4);
    janela->cboAnoSalarios->setCurrentIndex(janela->cboAnoSalarios->findText("2023"));
    for (const char* valor : {"1.000,00", "2.500,00"}) {
        janela->txtSalario->setText(QString::fromLatin1(valor));
        janela->cmdAdicionarSalario->click();
    }
    // The second amount replaces the first instead of adding a row, so the table and the list both
    // end with 2.500,00.
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM HistSalariosSS")).toInt(), 1);
    EXPECT_EQ(janela->lvwSalarios->topLevelItem(2)->text(2), QStringLiteral("2.500,00"));
    janela->txtSalario->setText(QStringLiteral("abc"));
    janela->cmdAdicionarSalario->click();
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Por favor, informe o valor total de "
                                                        "salários."));

    janela->TabStrip1->setCurrentIndex(2);
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("As alíquotas do anexo5 não estão cadastradas; o cálculo da conta "
                             "SERVICOS V não pode ser feito."));
    // When one account can't be computed, both lists stay empty and no partial result is shown.
    EXPECT_EQ(janela->lvwRecs->topLevelItemCount(), 0);
    EXPECT_EQ(janela->lvwVlrDevidos->topLevelItemCount(), 0);
    janela->close();
    ProcessaEventos();
}

TEST_P(CalcSS, FalhaDoBancoAvisaEJanelaFicaAberta)
{
    QPointer<frmCalcSS> janela = abre();
    // Dropped only after the window is open, so the failure is met while changing the period and
    // not while opening.
    ExecutaSQL(db(), QStringLiteral("DROP TABLE HistSalariosSS"));
    Periodo(janela, 3, 2024);
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_TRUE(mensagens.textos().last().startsWith(QStringLiteral("Erro no banco de dados")));
    // Gives a pending close or deletion the chance to happen before checking that the window is
    // still there.
    ProcessaEventos();
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    janela->close();
    ProcessaEventos();
}

TEST_P(CalcSS, SemInicioDeAtividadeAvisaEFecha)
{
    // Undoes the start date stored by SetUp; it has to happen before the window opens and reads
    // the company.
    ExecutaSQL(db(), QStringLiteral("UPDATE empresas SET inicio_atividade = NULL"));
    QPointer<frmCalcSS> janela = abre();
    ProcessaEventos();
    // value(0) gives an empty text when there is no message, so the check fails without reading
    // outside the list.
    EXPECT_EQ(mensagens.textos().value(0),
              QStringLiteral("A data de início de atividade da empresa não está cadastrada; o "
                             "cálculo não pode ser feito."));
    EXPECT_TRUE(!janela || !janela->isVisible());
}

// Runs each CalcSS test once for every engine that MotoresDeTeste returns.
INSTANTIATE_TEST_SUITE_P(Motores, CalcSS, ::testing::ValuesIn(MotoresDeTeste()), NomeDoMotor);
