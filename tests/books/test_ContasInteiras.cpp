/*
 * Checks that long account texts and a long company name are printed whole and between the rules
 * of the page. Casos builds one small model per book, each holding the same overlong account, with
 * the page and the columns where its text must appear. Two tests draw those pages with
 * DesenhaPagina and measure the drawn items again on a canvas of their own; the third calls
 * ImprimeNaColuna directly to pin down how a text is moved and shrunk.
 */
#include "LivrosTeste.h"
#include "books/caixa/ImpressaoLivroCaixa.h"
#include "books/diario/impressao/ModeloDiarioNumerado.h"
#include "books/diario/impressao/ModeloDiarioPeriodico.h"
#include "books/listas/ImpressoesListas.h"
#include "books/razao/ImpressaoRazao.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/impressao/ImpressaoBalancete.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An account whose levels and name are longer than the standard chart's, as a company's own
// accounts grow.
const QString Codigo = u"2.1.1.10.10001"_s;
const QString Nome = u"FORNECEDORES DE MERCADORIAS PARA REVENDA - CONTRATOS DE LONGO PRAZO"_s;
const QString ContaLonga = Codigo + u" - "_s + Nome;

// The long account stands twice in the single line, so a diary page has to fit it in two columns;
// the diary cases therefore list two pairs of rules.
LinhasLivro LinhasDiario()
{
    return {{{u"05/03/2024"_s, ContaLonga, ContaLonga, u"COMPRA A PRAZO NF 8801"_s, u"8801 "_s,
              TextoValor(98765)},
             98765,
             0}};
}

// Where an account's text must stand whole: the page and the column's rules.
struct Caso {
    // The heading test also uses this name as a key: cases that share it count as one book there.
    const char* livro;
    // A function and not a ready model, so each test builds a fresh one only when it reaches the
    // case.
    std::function<std::unique_ptr<ModeloImpressao>()> modelo;
    int pagina;
    // Compared with a whole drawn item, so a text that is cut or split in two does not match.
    QString texto;
    // Left and right rule of each place where the text is expected, in drawing order; the size of
    // the list is also the number of matches required.
    QList<std::pair<double, double>> colunas;
};

// The company heading every page is empresa.
QList<Caso> Casos(const QString& empresa = u"E"_s)
{
    DadosTermo termo;
    termo.empresa = empresa;
    const auto periodico = [empresa, termo](bool paisagem) {
        // The inner function runs after Casos has returned, so it holds copies; a reference to
        // empresa or termo would dangle by then.
        return [paisagem, empresa, termo]() -> std::unique_ptr<ModeloImpressao> {
            return std::make_unique<ModeloDiarioPeriodico>(LinhasDiario(), u"P"_s, termo, empresa,
                                                           paisagem);
        };
    };
    const auto caixa = [empresa, termo](bool paisagem) {
        return [paisagem, empresa, termo]() -> std::unique_ptr<ModeloImpressao> {
            LivroCaixa livro;
            // Code and name go in as separate fields. The portrait case looks for the code alone,
            // the landscape one for both joined as in ContaLonga.
            livro.linhas = {{{u"05/03/2024"_s, u"PAGAMENTO NF 8801"_s, u"8801"_s, Codigo, u" "_s,
                              TextoValor(40000), TextoValor(-40000), Nome},
                             0,
                             40000}};
            return std::make_unique<ModeloLivroCaixa>(livro, u"P"_s, termo, empresa, paisagem);
        };
    };
    // The previous balance picks the layout under test: with 0 the code has the column from 15 to
    // 40, with -12345 only the one from 15 to 29, and the name's column narrows too.
    const auto balancete = [empresa](qint64 anterior) {
        return [anterior, empresa]() -> std::unique_ptr<ModeloImpressao> {
            Balancete b;
            b.data = QDate(2024, 3, 31);
            b.linhas = {{90002, Codigo, Nome, -58765, anterior}};
            return std::make_unique<ModeloBalancete>(DemonstracoesBrevant(), b, empresa,
                                                     u"31/03/2024"_s);
        };
    };
    return {
        {"diário em retrato", periodico(false), 2, Codigo, {{33, 58}, {58, 80}}},
        {"diário em paisagem", periodico(true), 2, Nome, {{33, 95}, {95, 184}}},
        {"diário numerado",
         [empresa, termo] {
             LivroNumerado l;
             l.empresaPrevia = empresa;
             l.termo = termo;
             l.tela.linhas = LinhasDiario();
             l.tela.fim = QDate(2024, 12, 31);
             return std::make_unique<ModeloDiarioNumerado>(l, false);
         },
         2,
         Codigo,
         {{33, 58}, {58, 80}}},
        {"caixa em retrato", caixa(false), 2, Codigo, {{115, 127}}},
        {"caixa em paisagem", caixa(true), 2, ContaLonga, {{115, 223}}},
        {"razão por conta",
         [empresa] {
             return std::make_unique<ModeloRazao>(LinhasLivro{}, u"P"_s, ContaLonga, empresa, 0);
         },
         1,
         u"CONTA: "_s + ContaLonga,
         {{100, 195}}},
        {"razão numerado",
         [empresa] {
             return std::make_unique<ModeloRazao>(LinhasLivro{}, u"P"_s, ContaLonga, empresa, 3);
         },
         1,
         u"CONTA: "_s + ContaLonga,
         {{70, 195}}},
        // The chart's accounts, without column rules: from their indent to the page's margin.
        {"plano de contas",
         [empresa] {
             return std::make_unique<ModeloLista>(ListaPlanoContas(
                 {{u"ROOT"_s, u"Contas"_s}, {u"N500001"_s, ContaLonga}}, empresa, u"C"_s));
         },
         1,
         ContaLonga,
         {{66, 195}}},
        {"plano do diário numerado",
         [termo] {
             LivroNumerado l;
             // The company reaches this model through termo alone, and the heading test still
             // expects its name on the page.
             l.termo = termo;
             l.tela.fim = QDate(2024, 12, 31);
             l.plano = {{0, u"Contas"_s}, {5, ContaLonga}};
             return std::make_unique<ModeloDiarioNumerado>(l, false);
         },
         2,
         ContaLonga,
         {{66, 195}}},
        {"contas inutilizadas",
         [] {
             return std::make_unique<ModeloLista>(ListaContasInutilizadas({{Codigo, Nome}}));
         },
         1,
         ContaLonga,
         {{16, 195}}},
        {"balancete incompleto", balancete(0), 1, Codigo, {{15, 40}}},
        {"balancete incompleto", balancete(0), 1, Nome, {{40, 131}}},
        {"balancete completo", balancete(-12345), 1, Codigo, {{15, 29}}},
        {"balancete completo", balancete(-12345), 1, Nome, {{29, 100}}},
    };
}

} // namespace

// Every book prints an account's code and name whole, inside the rules of its column, in the
// size the column holds.
TEST(ContasInteiras, CodigoENomeDaContaCabemNaColuna)
{
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.livro);
        const std::unique_ptr<ModeloImpressao> modelo = caso.modelo();
        QList<ItemDesenho> achados;
        for (const ItemDesenho& item : DesenhaPagina(*modelo, caso.pagina, Destino::Papel))
            if (item.tipo == ItemDesenho::Tipo::Texto && item.texto == caso.texto)
                achados << item;
        // Stops the test on a missing or extra match, which also keeps colunas[i] below within
        // range.
        ASSERT_EQ(achados.size(), caso.colunas.size()) << caso.texto.toStdString();
        for (int i = 0; i < achados.size(); ++i) {
            const ItemDesenho& item = achados[i];
            CanvasRelatorio medida;
            // The width is measured in the font the item was really drawn with, which may be
            // smaller than the column's usual size.
            medida.fonte(item.estilo.nome, item.estilo.tamanho);
            const auto [esquerda, direita] = caso.colunas[i];
            // For the landscape cash book the text must start right of 115 and end left of 223;
            // touching a rule fails.
            EXPECT_GT(item.x, esquerda) << i;
            EXPECT_LT(item.x + medida.largura(item.texto), direita) << i;
            // Without a lower limit, a text shrunk until nobody could read it would pass.
            EXPECT_GE(item.estilo.tamanho, 4) << i;
        }
    }
}

// A text that fits stays where the page puts it; one that does not moves inside the column
// and then shrinks, standing on the same line.
TEST(ContasInteiras, TextoMudaDeLugarEDepoisDeTamanho)
{
    CanvasRelatorio c;
    c.fonte(u"Tahoma"_s, 7);
    // Taken at size 7 before anything is printed, as the right-aligned text below is checked
    // against it.
    const double curto = c.largura(u"1.1.1.1.1"_s);
    ImprimeNaColuna(c, {58, 80, 64}, 45, u"1.1.1.1.1"_s);
    // With true the third number is where the text ends, not where it starts: the short code must
    // begin at 78 less its own width.
    ImprimeNaColuna(c, {58, 80, 78, true}, 49, u"1.1.1.1.1"_s);
    ImprimeNaColuna(c, {58, 80, 64}, 53, Codigo);
    ImprimeNaColuna(c, {58, 80, 64}, 57, ContaLonga);
    const DesenhoPagina& d = c.desenho();
    ASSERT_EQ(d.size(), 4);
    EXPECT_DOUBLE_EQ(d[0].x, 64);
    EXPECT_DOUBLE_EQ(d[1].x, 78 - curto);
    // The longer code does not fit from 64 to the rule at 80, but moving it left is enough, so it
    // keeps size 7.
    EXPECT_LT(d[2].x, 64);
    EXPECT_EQ(d[2].estilo.tamanho, 7);
    // Code and name together are too wide even for the whole column, so the size drops. The
    // smaller letters are placed lower, by less than one line height, to stand on the same line as
    // the others.
    EXPECT_LT(d[3].estilo.tamanho, 7);
    EXPECT_GT(d[3].y, 57);
    EXPECT_LT(d[3].y, 57 + c.alturaLinha());
    // The canvas keeps its own size for what follows.
    EXPECT_EQ(c.estilo().tamanho, 7);
}

// A company's name wider than the heading's frame: every book heads its pages with the whole
// name inside the frame's rules (15 mm to the page's 195 mm, or 280 mm in landscape), in a
// smaller size.
TEST(ContasInteiras, NomeDaEmpresaInteiroNoCabecalho)
{
    const QString empresa = u"DISTRIBUIDORA DE PRODUTOS ALIMENTICIOS E BEBIDAS SANTA CATARINA DO "
                            u"SUL COMERCIO E REPRESENTACOES LTDA"_s;
    // The trial balances appear twice in the list, once for the code and once for the name, but
    // their heading needs checking only once.
    QSet<QString> vistos;
    for (const Caso& caso : Casos(empresa)) {
        if (vistos.contains(QString::fromUtf8(caso.livro)))
            continue;
        vistos << QString::fromUtf8(caso.livro);
        SCOPED_TRACE(caso.livro);
        const std::unique_ptr<ModeloImpressao> modelo = caso.modelo();
        const double direita = modelo->orientacao() == QPageLayout::Landscape ? 280 : 195;
        QList<ItemDesenho> nomes;
        // The heading item may carry more text after the name, so only its start is compared; the
        // width below is that of the whole item.
        for (const ItemDesenho& item : DesenhaPagina(*modelo, caso.pagina, Destino::Papel))
            if (item.tipo == ItemDesenho::Tipo::Texto && item.texto.startsWith(empresa))
                nomes << item;
        // The list of the unused accounts has no company heading.
        if (QByteArray(caso.livro) == "contas inutilizadas") {
            EXPECT_TRUE(nomes.isEmpty());
            continue;
        }
        ASSERT_EQ(nomes.size(), 1);
        CanvasRelatorio medida;
        medida.fonte(nomes[0].estilo.nome, nomes[0].estilo.tamanho);
        EXPECT_GT(nomes[0].x, 15);
        EXPECT_LT(nomes[0].x + medida.largura(nomes[0].texto), direita);
        // The heading may shrink less than an account's text: 7 is its smallest size, against 4 in
        // the columns.
        EXPECT_GE(nomes[0].estilo.tamanho, 7);
    }
}
