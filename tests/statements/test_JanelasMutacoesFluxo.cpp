/*
 * Opens the DMPL and DFC statement windows by name, as the program does, and drives them through
 * their own buttons and year lists. Each test posts entries and closing rows straight into the
 * database, then opens the windows, since they read the closed years from there. The fixture holds
 * the scripted message boxes, the scripted file dialogs and a temporary folder for the PDFs. Most
 * checks look at widget text, row counts, recorded messages or the size of the printed file.
 * Windows delete themselves on close, so tests hold them by QPointer and read null as "closed".
 */
#include "ApoioDemonstracoes.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "statements/JanelasMutacoesFluxo.h"
#include "statements/fluxo/frmDFC.h"
#include "statements/fluxo/frmRelatoriosDFC.h"
#include "statements/mutacoes/frmDMPL.h"
#include "statements/mutacoes/frmRelatoriosDMLP.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace contas;
using namespace Qt::StringLiterals;

namespace {

constexpr int Capital = 191; // 2.4.1.1.1

class JanelasMutacoesFluxo : public DemonstracoesTeste {
protected:
    void SetUp() override
    {
        DemonstracoesTeste::SetUp();
        // CriaJanela finds windows by name, so they must be registered before a test calls abre.
        RegistraJanelasMutacoesFluxo();
    }
    // The entry in both books, so each program sees it.
    void lancaTodos(const QDate& data, int debito, int credito, double v) const
    {
        lanca(data, debito, credito, v);
        lanca(data, debito, credito, v, OpcoesLancamento().lp());
    }
    // Marks the year closed by writing its row in encerramentos, with both closing flags set and a
    // closing date of 10 January of the next year. It posts no closing entries, so the amounts in
    // lancamentos stay as the test left them.
    void encerra(int ano) const
    {
        sql("INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) VALUES (?, ?, ?, "
            "TRUE, TRUE)",
            {Empresa, QDate(ano, 12, 31), QDate(ano + 1, 1, 10)});
    }
    // The screen, shown; null when it closed itself.
    template <class T> QPointer<T> abre(const QString& nome)
    {
        // A window of another type casts to null, and the caller then gets null just as when the
        // window closed itself.
        QPointer<T> janela = qobject_cast<T*>(CriaJanela(nome));
        if (janela) {
            // Closing has to destroy the window, not just hide it; that is what turns the QPointer
            // null in the waits below and in the tests.
            janela->setAttribute(Qt::WA_DeleteOnClose);
            janela->show();
            (void)QTest::qWaitFor([&] { return !janela || janela->isActiveWindow(); }, 5000);
            // Gives events still queued after activation a moment to run before the caller
            // inspects the window.
            QTest::qWait(20);
        }
        return janela;
    }
    // Finds a visible top-level window of type T, or null. It serves code that has no pointer to
    // the window, such as a timer firing while a preview is up.
    template <class T> static T* Aberta()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* j = qobject_cast<T*>(w); j && j->isVisible())
                return j;
        return nullptr;
    }
    RoteiroMensagens mensagens;
    RoteiroDialogos dialogos;
    QTemporaryDir pasta;
};

// Without a closed year both screens say so, naming their statement, titled by the program's
// regime, and close.
TEST_P(JanelasMutacoesFluxo, SemExercicioEncerradoFecha)
{
    const struct {
        QString nome, demonstracao;
    } casos[] = {{u"frmDMPL"_s, u"A Demonstração das Mutações do Patrimônio Líquido"_s},
                 {u"frmDFC"_s, u"A Demonstração dos Fluxos de Caixa"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        QPointer<QWidget> tela = abre<QWidget>(c.nome);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tela; }, 5000));
        // last() needs a non-empty list, so a missing message must stop the test here.
        ASSERT_FALSE(mensagens.mostradas().isEmpty());
        EXPECT_EQ(mensagens.mostradas().last().texto,
                  u"Não existe nenhum exercício encerrado.\r"_s + c.demonstracao +
                      u" só pode ser calculada após o encerramento do exercício."_s);
        EXPECT_EQ(mensagens.mostradas().last().titulo, RegimePrograma(ProgramaAtual()));
    }
}

// Each program opens its DMPL on the newest closed year with its own button caption; the print
// preview shows page 1 without page buttons and prints to a PDF file; the screen stays.
TEST_P(JanelasMutacoesFluxo, DMPLDeCadaProgramaImprimeEmPDF)
{
    // Capital of 10.000,00 enters in 2022 and income of 2.000,00 in 2023. The 2023 statement
    // therefore starts from 10.000,00 in column 1 and ends with 2.000,00 in column 5.
    lancaTodos(QDate(2022, 2, 1), Caixa, Capital, 10000);
    lancaTodos(QDate(2023, 3, 1), Caixa, JurosAtivos, 2000);
    encerra(2022);
    encerra(2023);
    const struct {
        Programa programa;
        QString legenda;
    } programas[] = {{Programa::Tervano, u"Visualizar e Imprimir"_s},
                     {Programa::Brevant, u"Visualizar/Imprimir"_s},
                     {Programa::Orlumo, u"Visualizar/Imprimir"_s}};
    DefineImpressaoEmPDF();
    for (const auto& p : programas) {
        SCOPED_TRACE(NomePrograma(p.programa).toStdString());
        DefineProgramaAtual(p.programa);
        QPointer<frmDMPL> tela = abre<frmDMPL>(u"frmDMPL"_s);
        ASSERT_TRUE(tela);
        EXPECT_EQ(tela->cmdImprimir->text(), p.legenda);
        EXPECT_EQ(tela->cboAno->count(), 2);
        EXPECT_EQ(tela->cboAno->currentText(), u"2023"_s);
        EXPECT_EQ(tela->lblAnoAtual->text(), u"2023"_s);
        EXPECT_FALSE(tela->lblAnoAnterior->isHidden());
        QTreeWidget* atual = tela->lvwAtual;
        // Stops the test before topLevelItem(0) could return null.
        ASSERT_GT(atual->topLevelItemCount(), 2);
        EXPECT_EQ(atual->topLevelItem(0)->text(1), u"10.000,00"_s);
        EXPECT_EQ(atual->currentItem()->text(0), u"Saldo em 31/12/2023"_s);
        EXPECT_EQ(atual->currentItem()->text(5), u"2.000,00"_s);

        const QString pdf = pasta.filePath(NomePrograma(p.programa) + u".pdf"_s);
        // The file name must be waiting before the print button is clicked, because the dialog
        // asks for it during that click.
        dialogos.responde(pdf);
        // Values that fail the checks below if the preview is not found.
        int paginas = -1;
        bool semBotoes = false;
        // Scheduled before the click because the results are read right after it, with no wait:
        // the preview has to be inspected, printed and closed while the click is still running.
        // The lambda captures locals by reference, so it must fire within this iteration.
        QTimer::singleShot(50, [&] {
            frmRelatoriosDMLP* previa = Aberta<frmRelatoriosDMLP>();
            if (!previa)
                return;
            paginas = previa->totalPaginas();
            semBotoes = previa->cmdAvancar->isHidden() && previa->cmdRetornar->isHidden();
            previa->cmdImprimir->click();
            previa->cmdFechar->click();
        });
        tela->cmdImprimir->click();
        EXPECT_EQ(paginas, 1);
        EXPECT_TRUE(semBotoes);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        EXPECT_TRUE(tela->isVisible());

        // Index 1 is the older year. Nothing was closed before 2022, so the previous-year label
        // hides and its list is empty.
        tela->cboAno->setCurrentIndex(1);
        EXPECT_EQ(tela->lblAnoAtual->text(), u"2022"_s);
        EXPECT_TRUE(tela->lblAnoAnterior->isHidden());
        EXPECT_EQ(tela->lvwPassado->topLevelItemCount(), 0);
        tela->close();
    }
}

// The DFC preview keeps its snapshot and outlives the statement window; coming back to it shows
// page 1 again, whatever page it showed.
TEST_P(JanelasMutacoesFluxo, DFCPreviaGuardaAFotografiaEVoltaAPrimeiraPagina)
{
    DefineProgramaAtual(Programa::Brevant);
    // Seventeen fixed-asset accounts bought for cash: 31 rows, two pages.
    const QList<int> imobilizado = [&] {
        QList<int> c;
        QSqlQuery q = sql("SELECT codigo FROM planoLPSS WHERE N1 = 1 AND N2 = 3 AND N3 = 2 AND "
                          "N5 <> 0 AND codempresa = 0 AND LP = TRUE ORDER BY N4, N5 LIMIT 17");
        while (q.next())
            c << q.value(0).toInt();
        return c;
    }();
    // The row and page counts below hold only for exactly 17 accounts.
    ASSERT_EQ(imobilizado.size(), 17);
    for (int conta : imobilizado)
        lancaTodos(QDate(2023, 4, 1), conta, Caixa, 100);
    encerra(2023);

    QPointer<frmDFC> tela = abre<frmDFC>(u"frmDFC"_s);
    ASSERT_TRUE(tela);
    ASSERT_EQ(tela->lvwDFC->topLevelItemCount(), 31);
    // Last of the 31 rows: 17 purchases of 100,00 paid from cash give -1.700,00.
    EXPECT_EQ(tela->lvwDFC->topLevelItem(30)->text(1), u"-1.700,00"_s);
    tela->cmdImprimir->click();
    // Unlike the DMPL preview, this one is still open when the click returns, and the statement
    // window hands it out.
    QPointer<frmRelatoriosDFC> previa = tela->relatorio();
    ASSERT_TRUE(previa);
    ASSERT_TRUE(QTest::qWaitForWindowActive(previa));
    EXPECT_TRUE(previa->cmdPrimeira->isHidden());
    EXPECT_EQ(previa->windowTitle(), u"Impressão - Relatórios DFC"_s);
    EXPECT_EQ(previa->totalPaginas(), 2);
    // Leaves page 1 first, so that the later return to it can be observed.
    previa->cmdAvancar->click();
    EXPECT_EQ(previa->pagina(), 2);

    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
    previa->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(previa));
    EXPECT_TRUE(QTest::qWaitFor([&] { return previa->pagina() == 1; }, 5000));

    // Destroys the statement window; from here on tela is null and only previa may be used.
    tela->close();
    ASSERT_TRUE(previa);
    previa->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(previa));
    EXPECT_EQ(previa->totalPaginas(), 2);
    previa->cmdAvancar->click();
    EXPECT_EQ(previa->pagina(), 2);
    // pagina() gives just the number; the footer text shows that the drawing itself reached page
    // 2, which may happen a little later, hence the polling.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const ItemDesenho& i : previa->picRelatorio->desenho())
                if (i.texto == u"Folha: 2/2"_s)
                    return true;
            return false;
        },
        5000));
    const QString pdf = pasta.filePath(u"dfc.pdf"_s);
    DefineImpressaoEmPDF();
    dialogos.responde(pdf);
    previa->cmdImprimir->click();
    // size() is 0 for a missing file too, so this covers both no file and an empty one.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    previa->close();
}

// A database failure is said in Portuguese; the screens stay open with empty lists.
TEST_P(JanelasMutacoesFluxo, FalhaDoBancoAvisaEFicaAberta)
{
    lancaTodos(QDate(2023, 4, 1), Caixa, Capital, 100);
    encerra(2023);
    QPointer<frmDFC> dfc = abre<frmDFC>(u"frmDFC"_s);
    QPointer<frmDMPL> dmpl = abre<frmDMPL>(u"frmDMPL"_s);
    ASSERT_TRUE(dfc && dmpl);
    // The list must start filled, or the empty list checked at the end would prove nothing.
    ASSERT_GT(dfc->lvwDFC->topLevelItemCount(), 0);

    // Renaming the table makes the read fail while the window is already open. The name is
    // restored before any check.
    sql("ALTER TABLE empresas RENAME TO empresas_fora");
    dfc->cmdImprimir->click();
    sql("ALTER TABLE empresas_fora RENAME TO empresas");
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        u"Não foi possível ler os dados da empresa para a impressão."_s));
    EXPECT_FALSE(dfc->relatorio());

    sql("ALTER TABLE lancamentos RENAME TO lancamentos_fora");
    // The DFC is recalculated first, so its message is the second to last and the DMPL's the last.
    dfc->cboAno_Click();
    dmpl->cboAno_Click();
    sql("ALTER TABLE lancamentos_fora RENAME TO lancamentos");
    const QStringList textos = mensagens.textos();
    EXPECT_TRUE(textos[textos.size() - 2].startsWith(
        u"Não foi possível calcular o demonstrativo dos fluxos de caixa."_s));
    EXPECT_TRUE(textos.last().startsWith(
        u"Não foi possível calcular o demonstrativo das mutações do patrimônio líquido."_s));
    EXPECT_EQ(dfc->lvwDFC->topLevelItemCount(), 0);
    EXPECT_EQ(dmpl->lvwAtual->topLevelItemCount(), 0);
    EXPECT_TRUE(dfc->isVisible() && dmpl->isVisible());
    dfc->close();
    dmpl->close();
}

INSTANCIA_MOTORES(JanelasMutacoesFluxo);

} // namespace
