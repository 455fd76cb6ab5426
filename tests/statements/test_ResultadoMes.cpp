#include "ApoioDemonstracoes.h"
#include "ApoioJanelas.h"
#include "core/interface/Mensagens.h"
#include "core/programa/Programa.h"
#include "core/relatorio/ModeloImpressao.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/JanelasDemonstracoes.h"
#include "statements/janelas/frmCalcLucPreImpTela.h"
#include "statements/janelas/frmResultadoMes.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/Teclado.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace contas;
using namespace Qt::StringLiterals;

// The income statement up to a date in the presumed-profit programs, reached through the
// registry and typed into as a user does.

namespace {

constexpr int PrestacaoServicos = 231; // 3.1.1.3.1

class ResultadoMes : public DemonstracoesTeste {
protected:
    void SetUp() override
    {
        DemonstracoesTeste::SetUp();
        RegistraJanelasDemonstracoes();
        const OpcoesLancamento lp = OpcoesLancamento().lp();
        lanca(QDate(2023, 2, 15), Caixa, PrestacaoServicos, 10000.00, lp);
        lanca(QDate(2023, 3, 10), Compras, Caixa, 4000.00, lp);
        lanca(QDate(2023, 5, 1), Caixa, PrestacaoServicos, 999.00, lp); // after the date
        lanca(QDate(2023, 2, 15), Caixa, PrestacaoServicos, 777.00);    // the other books
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QTest::qWait(10);
        DemonstracoesTeste::TearDown();
    }

    // Caption -> amount of each item the list shows.
    static QMap<QString, QString> Itens(const QTreeWidget* lista)
    {
        QMap<QString, QString> itens;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            itens.insert(lista->topLevelItem(i)->text(0), lista->topLevelItem(i)->text(1));
        return itens;
    }

    RoteiroMensagens mensagens;
};

const QString Custo = u"   CUSTO DAS MERCADORIAS VENDIDAS"_s;

// Typing the date and the stock rebuilds the statement of 1 January to the date: zero rows
// hidden, headings kept, the typed stock in the cost row. The preview gets the rows shown with
// their period; an invalid date, and the return from the preview, change nothing.
TEST_P(ResultadoMes, DataEstoqueEImpressaoNosDoisProgramas)
{
    using namespace teclado;
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(programa == Programa::Brevant ? "Brevant" : "Orlumo");
        DefineProgramaAtual(programa);
        QPointer<frmResultadoMes> tela = abre<frmResultadoMes>(u"frmResultadoMes"_s);
        ASSERT_TRUE(tela);
        tela->activateWindow();
        Assenta();
        EXPECT_EQ(tela->windowTitle(),
                  programa == Programa::Brevant ? u"Brevant"_s : u"Demonstrativo até o Mês"_s);
        EXPECT_EQ(tela->txtPeriodo->text(), TextoDataLivro(QDate::currentDate()));
        EXPECT_EQ(NomeFoco(), u"txtVlrEstoque"_s);
        Tecla(Qt::Key_Return); // no amount yet: the focus stays
        EXPECT_EQ(NomeFoco(), u"txtVlrEstoque"_s);

        tela->txtPeriodo->setFocus();
        Assenta();
        Digita(u"31032023"_s); // the whole date waits for Tab, which rebuilds
        EXPECT_EQ(tela->txtPeriodo->text(), u"31/03/2023"_s);
        EXPECT_EQ(NomeFoco(), u"txtPeriodo"_s);
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(NomeFoco(), u"txtVlrEstoque"_s);
        QMap<QString, QString> itens = Itens(tela->lvwTabela);
        EXPECT_EQ(itens.value(Custo), u"-4.000,00"_s);
        EXPECT_EQ(itens.value(u"LUCRO LÍQUIDO"_s), u"6.000,00"_s);
        EXPECT_EQ(itens.value(u"CUSTOS"_s, u"(none)"_s), QString());
        EXPECT_EQ(itens.value(u"DESPESAS"_s, u"(none)"_s), QString());
        EXPECT_FALSE(itens.contains(u"      DESPESAS COM PESSOAL"_s));
        EXPECT_FALSE(itens.contains(u"PROVISÕES"_s));

        Digita(u"150000"_s);
        EXPECT_EQ(tela->txtVlrEstoque->text(), u"1.500,00"_s);
        itens = Itens(tela->lvwTabela);
        EXPECT_EQ(itens.value(Custo), u"-2.500,00"_s);
        EXPECT_EQ(itens.value(u"LUCRO LÍQUIDO"_s), u"7.500,00"_s);
        tela->txtVlrEstoque->setText(u"-"_s); // not an amount: a stock of 0
        EXPECT_EQ(Itens(tela->lvwTabela).value(Custo), u"-4.000,00"_s);
        tela->txtVlrEstoque->setText(u"1.500,00"_s);
        Tecla(Qt::Key_Return);
        EXPECT_NE(NomeFoco(), u"txtVlrEstoque"_s);

        // A date box left without a valid date keeps the statement, and the print its period.
        const int mostradas = tela->lvwTabela->topLevelItemCount();
        tela->txtPeriodo->setFocus();
        Assenta();
        Tecla(Qt::Key_Backspace);
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(tela->txtPeriodo->text(), QString());
        EXPECT_EQ(Itens(tela->lvwTabela), itens);

        QString titulo, html;
        qsizetype linhas = -1;
        QuandoModal([&](QWidget* janela) {
            auto* previa = qobject_cast<frmCalcLucPreImpTela*>(janela);
            ASSERT_TRUE(previa);
            EXPECT_EQ(previa->lblFormChamada->text(), u"5"_s);
            EXPECT_EQ(previa->windowTitle(), NomePrograma(programa) + u" - Impressão"_s);
            titulo = previa->modelo()->titulo();
            html = previa->html();
            linhas = static_cast<const ModeloTela*>(previa->modelo())->dados().linhas.size();
        });
        tela->cmdImprimir->click(); // returns once the preview is closed
        EXPECT_EQ(titulo, u"DEMONSTRATIVO DE RESULTADOS DE 01/01/2023 A 31/03/2023"_s);
        EXPECT_TRUE(html.contains(u"01/01/2023 a 31/03/2023"_s));
        EXPECT_TRUE(html.contains(u"-2.500,00"_s));
        EXPECT_EQ(linhas, mostradas);

        // Back from the preview the window is not set up again.
        tela->activateWindow();
        Assenta();
        EXPECT_EQ(tela->txtVlrEstoque->text(), u"1.500,00"_s);
        EXPECT_EQ(Itens(tela->lvwTabela), itens);
        tela->close();
        QTest::qWait(10);
    }
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

// A database failure while rebuilding is said in Portuguese; the list keeps the statement.
TEST_P(ResultadoMes, FalhaDoBancoMantemODemonstrativo)
{
    DefineProgramaAtual(Programa::Brevant);
    QPointer<frmResultadoMes> tela = abre<frmResultadoMes>(u"frmResultadoMes"_s);
    ASSERT_TRUE(tela);
    tela->txtPeriodo->setText(u"31/03/2023"_s);
    tela->CarregaDemonstrativo();
    const QMap<QString, QString> itens = Itens(tela->lvwTabela);
    ASSERT_EQ(itens.value(Custo), u"-4.000,00"_s);
    sql("ALTER TABLE lancamentos RENAME TO lancamentos_fora");
    tela->txtPeriodo->setText(u"30/04/2023"_s);
    tela->CarregaDemonstrativo();
    sql("ALTER TABLE lancamentos_fora RENAME TO lancamentos");
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        u"Não foi possível calcular o demonstrativo de resultados."_s));
    EXPECT_EQ(Itens(tela->lvwTabela), itens);
    EXPECT_TRUE(tela->isVisible());
}

} // namespace

INSTANCIA_MOTORES(ResultadoMes);
