/*
 * Drives the journal screens and their print windows through their widgets, on each database
 * engine, and checks lists, messages, print models and PDF text. The fixture prepares tables,
 * company and accounts; a test adds entries with lancamentos() or Lanca and closed years with
 * encerra(), opens a screen with abre(), fills its fields and clicks its buttons. Impressao() then
 * waits for the print window, whose model holds the book it took. The current program and the plan
 * flags are global, so they are set before each test, and pending events have to run before window
 * changes can be checked.
 */
#include "LivrosTeste.h"
#include "books/diario/impressao/ModeloDiarioNumerado.h"
#include "books/diario/janelas/JanelasDiario.h"
#include "books/diario/janelas/frmLivroDiario.h"
#include "books/diario/janelas/frmLivroDiarioNormal.h"
#include "books/diario/janelas/frmRelLivroDiario.h"
#include "books/diario/janelas/frmRelLivroDiarioNormal.h"
#include "books/diario/nucleo/LancamentosDiario.h"
#include "books/diario/nucleo/LivroNumerado.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "statements/JanelasDemonstracoes.h"
#include "statements/janelas/ApoioTelas.h"
#include "statements/janelas/frmBalanco.h"
#include "statements/modelos/BalancoPatrimonial.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The open window of that type, once the events have run.
template <class Janela> Janela* Aberta()
{
    // Hidden windows are skipped because a closed one can still exist as an object. The caller
    // gets a plain pointer and does not own the window; null means that none is visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<Janela*>(w); j && j->isVisible())
            return j;
    return nullptr;
}

// The open print window of that type once its activation has taken its book.
template <class Janela> Janela* Impressao()
{
    Janela* janela = nullptr;
    // The window is looked up again on each try, since it may not exist yet when the wait starts.
    // A window that is open but still has no model after 10 seconds also gives null, so one
    // ASSERT_TRUE in the test covers both failures.
    const bool ativada = QTest::qWaitFor(
        [&] {
            janela = Aberta<Janela>();
            return janela && janela->modelo();
        },
        10000);
    return ativada ? janela : nullptr;
}

// The journal screens of a company with entries in 2024, closed on 15/08/2024, through the
// window registry, on each engine.
class TelasDiario : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    TelasDiario() : FormularioTeste(GetParam()) {}
    void SetUp() override
    {
        // These globals keep the value of the test before: one of the tests below ends with Orlumo
        // as the current program. The tables must exist before the company and the accounts are
        // written to them.
        DefineProgramaAtual(Programa::Tervano);
        PlanoServicos = PlanoSemFins = false;
        RegistraJanelasDiario();
        RegistraJanelasDemonstracoes();
        CriaTabelasLivros(banco.db());
        Empresa(banco.db());
        ContasDoCaixa(banco.db());
        Contadora(banco.db());
    }
    void TearDown() override
    {
        // A print window is not owned by the test that opened it. One left visible here could be
        // found by Aberta() in the next test and taken for its own.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        ProcessaEventos();
    }

    // Entries debit account 5 (cash) and credit 90001 (sales), and are spread from January to July
    // 2024, so they all come before 15/08. For i = 59 the date is 04/04/2024 (59 % 7 = 3, 59 % 28
    // = 3) and the amount 69.
    void lancamentos(int n, const QString& regime = u"SS"_s)
    {
        for (int i = 0; i < n; ++i)
            Lanca(banco.db(), QDate(2024, 1 + i % 7, 1 + i % 28), 5, 90001, 10 + i, u"VENDA"_s,
                  u"CLIENTE"_s, u"%1"_s.arg(i), regime);
    }
    // Records the closed year only. It posts no closing entry, and the screen's final date depends
    // on such entries, so tests that need one post it themselves.
    void encerra(const QDate& periodo)
    {
        ExecutaSQL(banco.db(),
                   u"INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) "
                   "VALUES (?, ?, TRUE, TRUE)"_s,
                   {CodEmpresaAtual, periodo});
    }
    // The cast is not checked at run time, so nome must be the registered name of a window of type
    // Janela. The caller owns the window, which may already have closed itself by the time it is
    // returned.
    template <class Janela> std::unique_ptr<Janela> abre(const QString& nome)
    {
        std::unique_ptr<Janela> janela(static_cast<Janela*>(CriaJanela(nome)));
        janela->show();
        ProcessaEventos();
        return janela;
    }
};

TEST_P(TelasDiario, NumeradoSemAnoEncerradoAvisaEFecha)
{
    // With no row in encerramentos the screen warns as it opens and then closes itself; the object
    // stays alive in tela, so its visibility can still be read.
    auto tela = abre<frmLivroDiario>(u"frmLivroDiario"_s);
    ProcessaEventos();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_EQ(mensagens.mostradas()[0].texto,
              u"Não existe nenhum exercício encerrado.\rO Balanço Patrimonial só pode ser "
              "calculado após o encerramento do exercício."_s);
    EXPECT_EQ(mensagens.mostradas()[0].titulo, u"Raziviv Nacional"_s);
    EXPECT_FALSE(tela->isVisible());
}

TEST_P(TelasDiario, AnoEscolhidoTerminaNoUltimoLancamentoDeEncerramento)
{
    // This row makes 2024 a year that can be chosen, but its date does not become the final date
    // of the period.
    encerra(QDate(2024, 8, 15));
    {
        // Without closing entries the year runs to 31 December.
        auto tela = abre<frmLivroDiario>(u"frmLivroDiario"_s);
        EXPECT_EQ(tela->txtDataF->text(), u"31/12/2024"_s);
    }
    // The closing entry posted last decides, of any book, whatever its date.
    Lanca(banco.db(), QDate(2024, 8, 20), 90001, 5, 1, u"SALDO DA CONTA: X"_s);
    // Posted after the entry of 20/08, so this one decides although its date is earlier; with the
    // two lines swapped the final date would be 20/08/2024.
    Lanca(banco.db(), QDate(2024, 8, 15), 90001, 5, 1, u"SALDO DA CONTA: Y"_s, {}, {}, u"LP"_s);
    Lanca(banco.db(), QDate(2024, 9, 1), 90001, 5, 1);
    // The flag is set by the history text, so the plain entry of 01/09 stays without it and cannot
    // move the final date.
    ExecutaSQL(banco.db(), u"UPDATE lancamentos SET encerramento = TRUE WHERE historico LIKE "
                           "'SALDO DA CONTA:%'"_s);
    auto tela = abre<frmLivroDiario>(u"frmLivroDiario"_s);
    EXPECT_EQ(tela->txtDataI->text(), u"01/01/2024"_s);
    EXPECT_EQ(tela->txtDataF->text(), u"15/08/2024"_s);
    EXPECT_EQ(tela->lblFinal->text(), u"15/08/2024"_s);
}

TEST_P(TelasDiario, NumeradoDoAnoEncerradoComDemonstracoesEPlanoEmPDF)
{
    // Of all the entries posted here only these 60 reach the list: the LP ones belong to the other
    // book, and the one of 16/08 falls after the period's end.
    lancamentos(60);
    lancamentos(3, u"LP"_s);
    Lanca(banco.db(), QDate(2024, 8, 16), 5, 90001, 99);
    // The year's closing entry, of the other book, ends the year's period.
    Lanca(banco.db(), QDate(2024, 8, 15), 90001, 5, 1, u"SALDO DA CONTA: RECEITA"_s, {}, {},
          u"LP"_s);
    ExecutaSQL(banco.db(), u"UPDATE lancamentos SET encerramento = TRUE WHERE historico LIKE "
                           "'SALDO DA CONTA:%'"_s);
    encerra(QDate(2024, 8, 15));
    encerra(QDate(2023, 12, 31));
    auto tela = abre<frmLivroDiario>(u"frmLivroDiario"_s);
    EXPECT_EQ(tela->cboAno->count(), 2);
    EXPECT_EQ(tela->txtDataI->text(), u"01/01/2024"_s);
    EXPECT_EQ(tela->txtDataF->text(), u"15/08/2024"_s);
    EXPECT_EQ(tela->lblECR->text(), u"1"_s);
    // A book number of 0 is replaced by 1 when the list is displayed.
    tela->txtNumero->setText(u"0"_s);
    tela->cmdExibir->click();
    EXPECT_EQ(tela->txtNumero->text(), u"1"_s);
    ASSERT_EQ(tela->lvwLista->topLevelItemCount(), 60);
    // The numbered screen shows the account code alone; the periodic one adds the name, as in
    // 1.1.1.1.1 - CAIXA.
    EXPECT_EQ(tela->lvwLista->topLevelItem(0)->text(1), u"1.1.1.1.1"_s);

    tela->cmdImprimir->click();
    ProcessaEventos();
    frmRelLivroDiario* impressao = Impressao<frmRelLivroDiario>();
    ASSERT_TRUE(impressao);
    // The cast gives null for a model of another type, so it is checked before the book is read.
    const auto* modelo = dynamic_cast<const ModeloDiarioNumerado*>(impressao->modelo());
    ASSERT_TRUE(modelo);
    const LivroNumerado& livro = modelo->livro();
    ASSERT_TRUE(livro.demonstracoes);
    // The same balance built directly from the database, for comparison. It is asked for at 31
    // December of the two years, although the period ends on 15/08.
    const BalancoPatrimonial balanco =
        MontaBalanco(banco.db(), CodEmpresaAtual, DemonstracoesTervano(), TipoPlano::Comum,
                     QDate(2024, 12, 31), QDate(2023, 12, 31));
    // The sizes must agree before the loop, which reads both lists with one index.
    ASSERT_EQ(livro.demonstracoes->balanco.ativo.size(), balanco.ativo.size());
    for (int i = 0; i < balanco.ativo.size(); ++i)
        EXPECT_EQ(livro.demonstracoes->balanco.ativo[i].valor, balanco.ativo[i].valor);
    EXPECT_EQ(
        livro.demonstracoes->resultado.size(),
        ResultadoDoAno(banco.db(), CodEmpresaAtual, DemonstracoesTervano(), TipoPlano::Comum, 2024)
            .size());
    EXPECT_FALSE(livro.plano.isEmpty());
    const int total = impressao->totalPaginas();
    // The plan counts from 0, so index 1 is page 2 and index 3 is page 4, the page whose PDF text
    // is searched for the balance sheet below.
    EXPECT_EQ(modelo->plano()[1].tipo, ModeloDiarioNumerado::Tipo::Diario);
    EXPECT_EQ(modelo->plano()[3].tipo, ModeloDiarioNumerado::Tipo::Balanco);

    // The closed screen leaves the book as it was.
    tela->close();
    ProcessaEventos();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(u"diario.pdf"_s);
    {
        // No printer is simulated for the length of this block, and the output goes to PDF. The
        // file name has to be queued before the click, because the click is what asks for it.
        ImpressorasSimuladas nenhuma({});
        DefineImpressaoEmPDF();
        dialogos.responde(pdf);
        impressao->cmdImprimir->click();
        ProcessaEventos();
    }
    EXPECT_EQ(impressao->totalPaginas(), total);
    const QString texto = TextoPDF(pdf);
    // Pages are separated by form feeds, and empty parts are skipped so that a feed at the end
    // adds no page. A page without any text would be dropped too, and the count below would then
    // fall short.
    const QStringList paginas = texto.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(paginas.size(), total);
    EXPECT_TRUE(paginas.first().contains(u"TERMO DE ABERTURA"_s));
    EXPECT_TRUE(paginas.first().contains(u"Contém este livro %1 folhas"_s.arg(total)));
    EXPECT_TRUE(paginas.first().contains(u"15/08/2024"_s));
    // The heading carries the end of the period, 15/08/2024, not the 31 December used to build the
    // balance.
    EXPECT_TRUE(paginas[3].contains(u"BALANÇO PATRIMONIAL EM 15/08/2024"_s));
    EXPECT_TRUE(paginas.last().contains(u"TERMO DE ENCERRAMENTO"_s));
    for (int p = 2; p <= 3; ++p)
        EXPECT_TRUE(paginas[p - 1].contains(u"FOLHA: %1/%2"_s.arg(p).arg(total)));
}

// Choosing another year after a display empties the list and waits for the next display; an
// open print window keeps the book it took.
TEST_P(TelasDiario, TrocaDeAnoEsvaziaAListaEAImpressaoGuardaOSeuLivro)
{
    lancamentos(5);
    // The only entry of 2023, so the list must show exactly one row once that year is displayed.
    Lanca(banco.db(), QDate(2023, 5, 10), 5, 90001, 77);
    encerra(QDate(2024, 12, 31));
    encerra(QDate(2023, 12, 31));
    auto tela = abre<frmLivroDiario>(u"frmLivroDiario"_s);
    ASSERT_EQ(tela->cboAno->itemText(1), u"2023"_s);
    tela->cmdExibir->click();
    ASSERT_EQ(tela->lvwLista->topLevelItemCount(), 5);
    tela->cmdImprimir->click();
    ProcessaEventos();
    frmRelLivroDiario* impressao = Impressao<frmRelLivroDiario>();
    ASSERT_TRUE(impressao);
    const int paginas = impressao->totalPaginas();

    // A print window takes its book on activation. Moving to the screen and later back makes that
    // activation happen again, which is when the print window could lose the book of 2024.
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    ProcessaEventos();
    tela->cboAno->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice made by the
    // user, so the signal is sent by hand.
    Q_EMIT tela->cboAno->activated(1);
    EXPECT_EQ(tela->txtDataI->text(), u"01/01/2023"_s);
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 0);
    // Printing stays off while the list is empty after the change of year, and comes back with the
    // next display.
    EXPECT_FALSE(tela->cmdImprimir->isEnabled());

    // Coming back to the print window: it keeps the book of 2024.
    impressao->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(impressao));
    ProcessaEventos();
    const auto* modelo = dynamic_cast<const ModeloDiarioNumerado*>(impressao->modelo());
    ASSERT_TRUE(modelo);
    // Five rows and a final date of 31/12/2024 belong to the first book; the screen already shows
    // 2023 with an empty list.
    EXPECT_EQ(modelo->livro().tela.linhas.size(), 5);
    EXPECT_EQ(modelo->livro().tela.textoFim, u"31/12/2024"_s);
    EXPECT_EQ(impressao->totalPaginas(), paginas);

    tela->cmdExibir->click();
    EXPECT_EQ(tela->lvwLista->topLevelItemCount(), 1);
    EXPECT_TRUE(tela->cmdImprimir->isEnabled());
}

TEST_P(TelasDiario, LinhasDoDiarioPorDataECodigo)
{
    const QDate dia(2024, 3, 4);
    // Posted before the entry of 01/03 but expected after it: the date comes first in the order,
    // and the code settles entries of the same day.
    Lanca(banco.db(), dia, 5, 90001, 3, u"TERCEIRO"_s);
    Lanca(banco.db(), QDate(2024, 3, 1), 5, 90001, 1234.5, u"PRIMEIRO"_s);
    Lanca(banco.db(), dia, 77777, 90001, -10, u"SEM CONTA"_s, {}, u"9"_s);
    // This entry and the next fall on a day inside the period and differ from the others by book
    // or by company, so three rows are left of five.
    Lanca(banco.db(), dia, 5, 90001, 7, u"OUTRO LIVRO"_s, {}, {}, u"LP"_s);
    Lanca(banco.db(), dia, 5, 90001, 8, u"OUTRA EMPRESA"_s, {}, {}, u"SS"_s, 902);
    const LinhasLivro linhas = LeLancamentosDiario(
        banco.db(), {CodEmpresaAtual, u"SS"_s, true, true}, QDate(2024, 3, 1), dia);
    ASSERT_EQ(linhas.size(), 3);
    // An empty complement still leaves the joining space after the history, and an empty document
    // prints as a single space.
    EXPECT_EQ(linhas[0].celulas,
              QStringList({u"01/03/2024"_s, u"1.1.1.1.1 - CAIXA"_s, u"3.1.1.1.2 - VENDAS"_s,
                           u"PRIMEIRO "_s, u" "_s, u"1.234,50"_s}));
    EXPECT_EQ(linhas[1].celulas[3], u"TERCEIRO "_s);
    // A debit account missing from the chart leaves its code empty; the entry is listed.
    EXPECT_EQ(linhas[2].celulas[1], QString());
    EXPECT_EQ(linhas[2].celulas[4], u"9 "_s);
    EXPECT_EQ(linhas[2].celulas[5], u"-10,00"_s);
    // entrada is held in cents and keeps its sign: 1234.50 + 3.00 - 10.00 gives 122750.
    EXPECT_EQ(linhas[0].entrada + linhas[1].entrada + linhas[2].entrada, 123450 + 300 - 1000);
}

TEST_P(TelasDiario, DoisEncerramentosNoAnoDeixamAsDemonstracoesDeFora)
{
    lancamentos(2);
    // Two closings in one year leave the book without statements, even though the year is closed.
    encerra(QDate(2024, 6, 30));
    encerra(QDate(2024, 12, 31));
    EXPECT_EQ(ContaEncerramentosDoAno(banco.db(), CodEmpresaAtual, 2024), 2);
    // The count for 2007 is 0 in spite of this row, so the function does more than count the rows
    // of a year.
    encerra(QDate(2007, 6, 30));
    EXPECT_EQ(ContaEncerramentosDoAno(banco.db(), CodEmpresaAtual, 2007), 0);
    // The book can be read without a window: the period is enough here, and its first day becomes
    // the date of the opening term.
    TelaDiario t;
    t.inicio = QDate(2024, 1, 1);
    t.fim = QDate(2024, 12, 31);
    const LivroNumerado livro =
        LeLivroNumerado(banco.db(), CodEmpresaAtual, DiarioAtual(), TipoPlano::Comum, t);
    EXPECT_FALSE(livro.demonstracoes);
    EXPECT_EQ(livro.termo.dataAbertura, QDate(2024, 1, 1));
}

TEST_P(TelasDiario, PeriodicoNasDuasOrientacoesEFechaComATela)
{
    lancamentos(56);
    auto tela = abre<frmLivroDiarioNormal>(u"frmLivroDiarioNormal"_s);
    tela->txtDataI->setText(u"01/01/2024"_s);
    tela->txtDataF->setText(u"31/12/2024"_s);
    // Nothing has been closed in this test, so the label shows 0; with a period inside a closed
    // year it shows 1.
    EXPECT_EQ(tela->lblECR->text(), u"0"_s);
    tela->cmdExibir->click();
    ASSERT_EQ(tela->lvwLista->topLevelItemCount(), 56);
    EXPECT_EQ(tela->lvwLista->topLevelItem(0)->text(1), u"1.1.1.1.1 - CAIXA"_s);
    EXPECT_EQ(tela->lvwLista->topLevelItem(0)->text(3), u"VENDA CLIENTE"_s);
    // The order matters: the portrait window is closed by itself and leaves the screen open for
    // the second turn, while cmdFechar on the landscape one closes the screen as well.
    for (bool paisagem : {false, true}) {
        (paisagem ? tela->optPaisagem : tela->optRetrato)->setChecked(true);
        tela->cmdImprimir->click();
        ProcessaEventos();
        frmRelLivroDiarioNormal* impressao = Impressao<frmRelLivroDiarioNormal>();
        ASSERT_TRUE(impressao);
        // Both orientations use the same class, so only the object name tells them apart.
        EXPECT_EQ(impressao->objectName(),
                  paisagem ? u"frmRelLivroDiarioHorizontal"_s : u"frmRelLivroDiarioVertical"_s);
        EXPECT_EQ(impressao->totalPaginas(), 4);
        EXPECT_TRUE(impressao->cmdEmail);
        ASSERT_TRUE(EsperaTexto(*impressao, u"TERMO DE ABERTURA"_s));
        if (!paisagem) {
            impressao->close();
            ProcessaEventos();
            continue;
        }
        impressao->cmdFechar->click();
        ProcessaEventos();
    }
    EXPECT_FALSE(tela->isVisible());
}

TEST_P(TelasDiario, AnoEncerradoMostraOBalancoDoAno)
{
    lancamentos(2);
    // Both years are closed, so finding 2023 in the balance window shows that the year comes from
    // the dates typed in the screen.
    encerra(QDate(2024, 12, 31));
    encerra(QDate(2023, 12, 31));
    auto tela = abre<frmLivroDiarioNormal>(u"frmLivroDiarioNormal"_s);
    tela->txtDataI->setText(u"01/01/2023"_s);
    tela->txtDataF->setText(u"31/03/2023"_s);
    ProcessaEventos();
    EXPECT_EQ(tela->lblECR->text(), u"1"_s);
    // For a period in a closed year the display opens the balance window at once, so there is no
    // print window to wait for.
    tela->cmdExibir->click();
    frmBalanco* balanco = Aberta<frmBalanco>();
    ASSERT_TRUE(balanco);
    EXPECT_EQ(balanco->cboAno->currentText(), u"2023"_s);
}

TEST_P(TelasDiario, FalhaDoBancoAvisaEmPortuguesEFicaAberta)
{
    // Without a closed year the numbered screen would close itself on opening and could not be
    // tested.
    encerra(QDate(2024, 12, 31));
    auto numerado = abre<frmLivroDiario>(u"frmLivroDiario"_s);
    auto periodico = abre<frmLivroDiarioNormal>(u"frmLivroDiarioNormal"_s);
    periodico->txtDataI->setText(u"01/01/2024"_s);
    periodico->txtDataF->setText(u"31/01/2024"_s);
    ProcessaEventos();
    // Renamed after both screens are open, so the failure happens when they read the entries and
    // not while they open.
    ExecutaSQL(banco.db(), u"ALTER TABLE lancamentos RENAME TO lancamentos_perdidos"_s);
    // Counting from here leaves out earlier messages; the two clicks must add exactly one each.
    const qsizetype antes = mensagens.mostradas().size();
    numerado->cmdExibir->click();
    periodico->cmdExibir->click();
    ASSERT_EQ(mensagens.mostradas().size(), antes + 2);
    for (qsizetype i = antes; i < mensagens.mostradas().size(); ++i)
        EXPECT_TRUE(mensagens.mostradas()[i].texto.startsWith(u"Não foi possível ler a tabela "_s))
            << mensagens.mostradas()[i].texto.toStdString();
    EXPECT_TRUE(numerado->isVisible());
    EXPECT_TRUE(periodico->isVisible());
}

// Brevant and Orlumo: the books LP, statements of their record. The fixture moves only cash and
// sales, whose rows are the same under either income-statement builder.
TEST_P(TelasDiario, BrevantEOrlumoImprimemAsDemonstracoesDoSeuRegistro)
{
    // Different counts for the two books, so the three rows expected below can only come from LP.
    lancamentos(3, u"LP"_s);
    lancamentos(2, u"SS"_s);
    encerra(QDate(2024, 12, 31));
    for (Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        auto tela = abre<frmLivroDiario>(u"frmLivroDiario"_s);
        EXPECT_EQ(tela->cmdImprimir->text(), u"Visualizar/&Imprimir"_s);
        tela->cmdExibir->click();
        ASSERT_EQ(tela->lvwLista->topLevelItemCount(), 3);
        // The history stands alone in this column, without the complement CLIENTE that the
        // periodic screen joins to it.
        EXPECT_EQ(tela->lvwLista->topLevelItem(0)->text(3), u"VENDA"_s);
        // Typed before the print button is clicked, so the text is there when the book is put
        // together.
        tela->txtNotasExplicativas->setPlainText(u"NOTA DA TELA"_s);
        tela->cmdImprimir->click();
        ProcessaEventos();
        frmRelLivroDiario* impressao = Impressao<frmRelLivroDiario>();
        ASSERT_TRUE(impressao);
        const auto* modelo = dynamic_cast<const ModeloDiarioNumerado*>(impressao->modelo());
        // The statements are optional and are dereferenced on the next line, so both the model and
        // their presence are checked first.
        ASSERT_TRUE(modelo && modelo->livro().demonstracoes);
        const auto& d = *modelo->livro().demonstracoes;
        // Expected values come from the record of the program under test, so each turn compares
        // with its own set of statements.
        const ProgramaDemonstracoes& registro = DemonstracoesDoPrograma(programa);
        const BalancoPatrimonial balanco =
            MontaBalanco(banco.db(), CodEmpresaAtual, registro, TipoPlano::Comum,
                         QDate(2024, 12, 31), QDate(2023, 12, 31));
        ASSERT_EQ(d.balanco.ativo.size(), balanco.ativo.size());
        for (int i = 0; i < balanco.ativo.size(); ++i)
            EXPECT_EQ(d.balanco.ativo[i].valor, balanco.ativo[i].valor);
        EXPECT_EQ(
            d.resultado.size(),
            ResultadoDoAno(banco.db(), CodEmpresaAtual, registro, TipoPlano::Comum, 2024).size());
        // Orlumo prints the notes of its balance-sheet screen, or that screen's default text.
        EXPECT_EQ(d.notas, programa == Programa::Orlumo ? NotasPadrao() : u"NOTA DA TELA"_s);
        // This button closes the screen too, so the next turn starts without a print window that
        // Aberta() could mistake for the new one.
        impressao->cmdFechar->click();
        ProcessaEventos();
        EXPECT_FALSE(tela->isVisible());
    }
}

// A final date that is no date: Tervano takes the focus to it, Brevant and Orlumo leave it where
// it was.
TEST_P(TelasDiario, DataFinalRecusadaLevaOFocoSoNoTervano)
{
    encerra(QDate(2024, 12, 31));
    for (Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        auto tela = abre<frmLivroDiario>(u"frmLivroDiario"_s);
        // A widget has focus only while its window is active, so the checks below would fail for
        // both fields without this wait.
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        // February has no day 31, so the text has the form of a date but is refused.
        tela->txtDataF->setText(u"31/02/2024"_s);
        // The focus starts on another field; otherwise a program that leaves it alone could not be
        // told from one that moves it to the date.
        tela->txtNumero->setFocus();
        ProcessaEventos();
        tela->cmdExibir->click();
        ProcessaEventos();
        // Messages pile up over the three turns, so only the last one is compared.
        EXPECT_EQ(mensagens.textos().last(), u"Por favor, informe a data final do livro caixa."_s);
        EXPECT_EQ(tela->txtDataF->hasFocus(), programa == Programa::Tervano);
        EXPECT_EQ(tela->txtNumero->hasFocus(), programa != Programa::Tervano);
        tela->close();
        ProcessaEventos();
    }
}

// Each test above runs once for every engine that MotoresDeTeste() returns, with the engine's name
// at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Motores, TelasDiario, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
