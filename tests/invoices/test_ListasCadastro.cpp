/*
 * Checks the printed registration lists at two levels. The first test builds a ModeloListaCadastro
 * straight from a table in memory, while the fixture's tests open the report windows by name over
 * a test database and look at the model each window holds. In both, DesenhaPagina yields the drawn
 * items and TextosPagina turns them into strings of the form "x,y text", so an expectation fixes
 * the place of a text as well as its words. The window tests depend on the program, the window
 * registry and the current establishment being set before a window is created.
 */
#include "ApoioNotas.h"
#include "TextosPagina.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "core/relatorio/frmImpressao.h"
#include "invoices/listas/ListasCadastro.h"
#include "programs/principal/JanelasDoSistema.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The bottom of the page's frame.
double FimDoQuadro(const DesenhoPagina& d)
{
    // The frame is told from other rectangles by its top left corner at 8,15. Without one the
    // result is -1, which matches none of the expected ends, so a missing frame fails the test.
    for (const ItemDesenho& i : d)
        if (i.tipo == ItemDesenho::Tipo::Retangulo && i.x == 8 && i.y == 15)
            return i.y2;
    return -1;
}

TabelaLista Tabela(int registros)
{
    TabelaLista t{{u"Descrição"_s, u"Unidade"_s, u"Código do Produto"_s, u"Tipo do Item"_s}};
    for (int i = 1; i <= registros; ++i)
        t << QStringList{u"P%1"_s.arg(i), u"UN"_s, QString::number(i), u"Revenda"_s};
    return t;
}

TEST(ListasCadastro, PaginasDe35LinhasNumeradasDesdeAUltimaImpressa)
{
    // Rows are 4 units high from y = 46, so 35 rows end the frame at 46 + 35 * 4 = 186 and 5 rows
    // at 66. The second page of 36 records holds the one row left over and ends at 50. An empty
    // list has no pages, yet its page 1 is still drawn, with a frame ending at 42 and the sheet
    // "1/0".
    const struct {
        int registros;
        int ultimaImpressa;
        int paginas;
        int pagina;
        const char* folha;
        double fim;
        int linhas;
    } casos[] = {
        {35, 0, 1, 1, "1/1", 186, 35},
        {36, 0, 2, 2, "2/2", 50, 1},
        {0, 0, 0, 1, "1/0", 42, 0},
        {5, 10, 1, 1, "11/1", 66, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registros);
        CabecalhoLista cab;
        cab.contribuinte = u"LOJA"_s;
        // Only the sheet's number moves on from the last one printed, not the total: after 10
        // sheets a one-page list reads "11/1".
        cab.primeiraPagina = c.ultimaImpressa + 1;
        const ModeloListaCadastro m(Tabela(c.registros), cab, FormaProdutos());
        EXPECT_EQ(m.totalPaginas(), c.paginas);
        EXPECT_EQ(m.orientacao(), QPageLayout::Landscape);
        const DesenhoPagina d = DesenhaPagina(m, c.pagina, Destino::Previa);
        const QStringList t = TextosPagina(d);
        EXPECT_TRUE(t.contains(u"19,32 "_s + QString::fromLatin1(c.folha)))
            << t.join(u"|"_s).toStdString();
        EXPECT_TRUE(t.contains(u"115,9 LISTA DE PRODUTOS"_s));
        EXPECT_TRUE(t.contains(u"9,22 CONTRIBUINTE: LOJA"_s));
        EXPECT_EQ(FimDoQuadro(d), c.fim);
        // Titles (when there is a page) and rows: four cells each, the item type second.
        EXPECT_EQ(t.filter(u"190,"_s).size(), c.paginas > 0 ? c.linhas + 1 : 0);
        if (c.linhas > 0) {
            EXPECT_TRUE(t.contains(u"190,46 Revenda"_s));
        }
    }
}

class ListasPelasJanelas : public NotasTeste {
protected:
    void SetUp() override
    {
        NotasTeste::SetUp();
        DefineProgramaAtual(Programa::Tervano);
        RegistraJanelasDoSistema();
        CodEstabelecimentoAtual = 0;
    }
    // The caller owns the window. A given tipo goes into the label before the window is shown,
    // because that text picks the people listed; an empty one leaves the label as the window made
    // it. Events are processed at the end so that work queued by the opening is done before the
    // test looks.
    std::unique_ptr<frmImpressao> abre(const QString& nome, const QString& tipo = QString())
    {
        std::unique_ptr<frmImpressao> j(qobject_cast<frmImpressao*>(CriaJanela(nome)));
        EXPECT_TRUE(j);
        if (!tipo.isEmpty())
            j->findChild<QLabel*>(u"lblRelatorio"_s)->setText(tipo);
        j->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(j.get()));
        QCoreApplication::processEvents();
        return j;
    }
    RoteiroMensagens mensagens;
    RoteiroDialogos dialogos;
};

TEST_P(ListasPelasJanelas, ProdutosDaEmpresaComCabecalhoDoEstabelecimentoEmPDF)
{
    sql("UPDATE CGePessoa SET CdCNPJ = '11222333000181', CdInscEstadual = '123' WHERE CdPessoa = "
        "'E1'");
    sql("INSERT INTO CInUnidades (CdUnidade, DsUnidade, CodEmpresa) VALUES ('UN', 'UNIDADE', ?)",
        {Empresa});
    sql("UPDATE CInProduto SET CdUnidade = 'UN', codtipoitem = '00'");
    sql("INSERT INTO CInProduto (CdProduto, DsProduto, CodEmpresa, CdUnidade, codtipoitem, NUso) "
        "VALUES ('P9', 'DE OUTRA', ?, 'UN', '00', 0)",
        {OutraEmpresa});
    // The header is looked up by the current establishment, 0 in SetUp, so E1 takes that code. The
    // CNPJ update above still finds the person as 'E1' and has to run first.
    sql("UPDATE CGePessoa SET CdPessoa = '0' WHERE CdPessoa = 'E1'");
    auto j = abre(u"frmRelProdutos"_s);
    ASSERT_TRUE(j->modelo());
    EXPECT_EQ(j->totalPaginas(), 1);
    const QStringList t = TextosPagina(DesenhaPagina(*j->modelo(), 1, Destino::Previa));
    EXPECT_TRUE(t.contains(u"9,46 PRODUTO P1"_s)) << t.join(u"|"_s).toStdString();
    EXPECT_TRUE(t.contains(u"9,50 PRODUTO P2"_s));
    EXPECT_FALSE(t.join(u"|"_s).contains(u"DE OUTRA"_s));
    EXPECT_TRUE(t.contains(u"9,22 CONTRIBUINTE: PESSOA E1"_s));
    EXPECT_TRUE(t.contains(u"81,27 CNPJ: 11222333000181"_s));

    QTemporaryDir pasta;
    ImpressorasSimuladas nenhuma({});
    DefineImpressaoEmPDF();
    const QString pdf = pasta.filePath(u"produtos.pdf"_s);
    // The answer is given before the click, since mouseClick runs the button's handler, and with
    // it the file dialogue, before returning.
    dialogos.responde(pdf);
    QTest::mouseClick(j->cmdImprimir, Qt::LeftButton);
    // QFileInfo gives size 0 for a file that does not exist, so this covers both a missing and an
    // empty PDF.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_P(ListasPelasJanelas, PessoasDoTipoDoRotulo)
{
    const struct {
        const char* tipo;
        const char* titulo;
        int paginas;
    } casos[] = {
        {"CLIE", "LISTA DE CLIENTES", 1},
        {"FORN", "LISTA DE FORNECEDORES", 1},
        {"", "LISTA DE FORNECEDORES", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto j = abre(u"frmRelClieForn"_s, QString::fromLatin1(c.tipo));
        ASSERT_TRUE(j->modelo());
        EXPECT_EQ(j->totalPaginas(), c.paginas);
        EXPECT_EQ(j->modelo()->titulo(), QString::fromLatin1(c.titulo));
    }
}

// A failed read is told in Portuguese and the window stays open.
TEST_P(ListasPelasJanelas, FalhaDoBancoAvisadaEJanelaAberta)
{
    ExecutaSQL(db(), u"DROP TABLE CInUnidades"_s);
    auto j = abre(u"frmRelProdutos"_s);
    EXPECT_FALSE(mensagens.textos().isEmpty());
    EXPECT_TRUE(j->isVisible());
}

INSTANCIA_MOTORES(ListasPelasJanelas);

} // namespace
