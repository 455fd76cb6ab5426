/*
 * Registers are built, laid out as half-pages and checked by looking for texts and rectangles at
 * exact positions in the drawing. Each sheet is a left and a right half-page, so odd page numbers
 * are left halves, even ones right halves, and both carry the sheet's folio. Lines start at height
 * 56 and take 4 each, up to 35 per sheet, which gives the totals and frame heights expected below.
 * Further tests compare every model with golden files and measure texts against the frame.
 */
#include "LinhaDeTeste.h"
#include "core/relatorio/CanvasRelatorio.h"
#include "fiscalbooks/registros/PaginasRegistro.h"
#include "tests/books/LivrosTeste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a register whose printed rows equal the number of lines asked for. That holds because
// value and base are the same amount: a value above the base would leave a remainder to print and
// upset the page counts.
TabelaRegistro Registro(const QString& modelo, int linhas)
{
    QList<LinhaFiscal> fiscais;
    for (int i = 0; i < linhas; ++i) {
        LinhaFiscal l;
        l.nrDoc = QString::number(i + 1);
        l.tributo = u"ICMS"_s;
        l.indicadorBase = u"1"_s;
        l.baseCalculo = 123456;
        l.valorTributo = 100;
        l.valorContabil = 123456;
        l.emitente = u"12345"_s;
        l.emitenteNome = u"FORNECEDOR"_s;
        l.emitenteCnpj = u"11222333000181"_s;
        fiscais << l;
    }
    return MontaRegistro(*ModeloRegistroPorCodigo(modelo), fiscais);
}

DesenhoPagina Pagina(const ImpressaoRegistro& r, int p)
{
    return DesenhaPagina(r, p, Destino::Previa);
}

// The first text drawn with that content, or nullptr.
const ItemDesenho* Texto(const DesenhoPagina& d, const QString& texto)
{
    // The pointer leads into d, so it lasts only as long as that drawing. With repeated texts the
    // first drawn wins, which makes drawing order matter to callers.
    for (const ItemDesenho& i : d)
        if (i.tipo == ItemDesenho::Tipo::Texto && i.texto == texto)
            return &i;
    return nullptr;
}

// Coordinates are compared exactly, with no tolerance. A straight line counts as a rectangle whose
// two x or two y values are equal.
bool TemRetangulo(const DesenhoPagina& d, double x1, double y1, double x2, double y2)
{
    for (const ItemDesenho& i : d)
        if (i.tipo == ItemDesenho::Tipo::Retangulo && i.x == x1 && i.y == y1 && i.x2 == x2 &&
            i.y2 == y2)
            return true;
    return false;
}

TEST(PaginasRegistro, PlanoDasMeiasPaginasENumeracao)
{
    // yTotais is 56 plus 4 per line on the last sheet: 35 lines give 196, while 36 leave one line
    // on the second sheet and give 60.
    struct Caso {
        int linhas;
        qint64 ultimaImpressa;
        int meiasPaginas;
        double yTotais;
    };
    for (const Caso& c : {Caso{0, 0, 2, 56}, Caso{35, 0, 2, 196}, Caso{36, 10, 4, 60},
                          Caso{70, 10, 4, 196}, Caso{1, 2147483000, 2, 60}}) {
        const ImpressaoRegistro r(u"P2"_s, Registro(u"P2"_s, c.linhas), {}, c.ultimaImpressa + 1);
        EXPECT_EQ(r.totalPaginas(), c.meiasPaginas) << c.linhas;
        EXPECT_EQ(r.ultimaPaginaPrevia(), std::max(2, c.meiasPaginas));
        for (int p = 1; p <= r.ultimaPaginaPrevia(); ++p) {
            const DesenhoPagina d = Pagina(r, p);
            // Folios count sheets: both halves of a sheet carry its number.
            const QString numero = u" "_s + QString::number(c.ultimaImpressa + (p + 1) / 2);
            // The folio is drawn with a leading space. After a last printed folio of 10, pages 1
            // and 2 show 11, and pages 3 and 4 show 12, since (p + 1) / 2 counts sheets.
            const ItemDesenho* n = Texto(d, numero);
            ASSERT_NE(n, nullptr) << c.linhas << " " << p;
            EXPECT_EQ(n->x, 19);
            const ItemDesenho* totais = Texto(d, u"TOTAIS"_s);
            // The totals only under the last line of the last right half, and the accounting
            // values' total under the last left half.
            if (p == c.meiasPaginas || (c.meiasPaginas > 0 && p == c.meiasPaginas - 1)) {
                ASSERT_NE(totais, nullptr) << c.linhas;
                EXPECT_EQ(totais->y, c.yTotais);
                if (p == c.meiasPaginas) {
                    // The boxes around the totals belong to the right half only; the left one just
                    // has the label and its total.
                    EXPECT_TRUE(TemRetangulo(d, 8, c.yTotais, 26, c.yTotais + 12));
                }
            } else
                EXPECT_EQ(totais, nullptr) << c.linhas << " " << p;
            // Without lines: the sheet of a month without movement, its frame closed under
            // the headings and the totals' labels.
            if (c.linhas == 0) {
                // With no lines the frame ends at 56, where the first line would have stood.
                EXPECT_TRUE(TemRetangulo(d, 8, 15, 280, 56));
            }
        }
    }
}

TEST(PaginasRegistro, TotaisDoP1ANaoCabemSobFolhaCheiaEVaoParaOutroPar)
{
    // P1A has a taller totals block. 30 lines still leave room for it, but 31 to 35 push it onto a
    // new pair of half-pages. The second sheet repeats this: 65 is 35 + 30 and fits, 66 is 35 + 31
    // and does not.
    for (const auto& [linhas, paginas] : {std::pair{30, 2}, std::pair{31, 4}, std::pair{35, 4},
                                          std::pair{65, 4}, std::pair{66, 6}, std::pair{70, 6}}) {
        const ImpressaoRegistro r(u"P1A"_s, Registro(u"P1A"_s, linhas), {}, 1);
        EXPECT_EQ(r.totalPaginas(), paginas) << linhas;
        const DesenhoPagina ultima = Pagina(r, paginas);
        const ItemDesenho* t = Texto(ultima, u"TOTAIS"_s);
        ASSERT_NE(t, nullptr) << linhas;
        EXPECT_LE(t->y + 28, 210);
        // The other models' blocks fit under a full sheet.
        const ImpressaoRegistro p1(u"P1"_s, Registro(u"P1"_s, linhas), {}, 1);
        // Integer division rounds up to whole sheets of 35: 31 lines give 65 / 35 = 1 sheet, 66
        // give 100 / 35 = 2.
        EXPECT_EQ(p1.totalPaginas(), 2 * ((linhas + 34) / 35)) << linhas;
    }
}

TEST(PaginasRegistro, TotaisTerminamPelaContagemDeCaracteres)
{
    CanvasRelatorio c;
    const QList<PosicaoTotal> p1 = LayoutRegistro(u"P1"_s)->totais;
    DesenhaTotaisLivro(c, p1, 100, {123456, 0, 0, 0, 0, 0, 0, 0});
    const ItemDesenho* t = Texto(c.desenho(), u"1.234,56"_s);
    ASSERT_NE(t, nullptr);
    // An amount is placed by its number of characters, one unit each, and not by its measured
    // width: the eight of 1.234,56 start at 92 to end at 100.
    EXPECT_EQ(t->x, 92);
    EXPECT_EQ(t->y, 100);
    int valores = 0;
    // Formatted amounts contain a decimal comma, so counting texts with one counts the totals
    // drawn.
    for (const ItemDesenho& i : c.desenho())
        valores += i.texto.contains(u',');
    EXPECT_EQ(valores, 1); // the seven zero totals draw nothing
}

TEST(PaginasRegistro, MeiasPaginasEsquerdaEDireitaDoP1)
{
    CabecalhoPagina cab{u"LOJA"_s, u"0960001234"_s, u"11.222.333/0001-81"_s,
                        u"01/03/2024 - 31/03/2024"_s};
    const ImpressaoRegistro r(u"P1"_s, Registro(u"P1"_s, 1), cab, 11);
    const DesenhoPagina e = Pagina(r, 1);
    const QString titulo = u"LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1"_s;
    ASSERT_NE(Texto(e, titulo), nullptr);
    EXPECT_EQ(Texto(e, titulo)->estilo.tamanho, 14);
    EXPECT_EQ(Texto(e, u"LOJA"_s)->x, 29);
    EXPECT_EQ(Texto(e, u"01/03/2024 - 31/03/2024"_s)->x, 110);
    const ItemDesenho* emitente = Texto(e, u"12345 - FORNECEDOR"_s);
    ASSERT_NE(emitente, nullptr);
    EXPECT_EQ(emitente->x, 165);
    EXPECT_EQ(emitente->y, 56);
    EXPECT_NE(Texto(e, u"11.222.333/0001-81"_s), nullptr);
    EXPECT_TRUE(TemRetangulo(e, 8, 15, 280, 60));
    // P1 prints the accounting value on the right half, so its left half has no totals label even
    // on the last sheet, unlike P2.
    EXPECT_EQ(Texto(e, u"TOTAIS"_s), nullptr);
    const DesenhoPagina d = Pagina(r, 2);
    // The right half: the whole title at the same place, the sheet's folio.
    ASSERT_NE(Texto(d, titulo), nullptr);
    EXPECT_EQ(Texto(d, titulo)->x, Texto(e, titulo)->x);
    // Company data stands on the left half only, while title and folio repeat on the right.
    EXPECT_EQ(Texto(d, u"LOJA"_s), nullptr);
    EXPECT_NE(Texto(d, u" 11"_s), nullptr);
    EXPECT_EQ(Texto(d, u" 12"_s), nullptr);
    // The accounting value ends at 29; the ICMS base starts at 99.
    const ItemDesenho* v = Texto(d, u"1.234,56"_s);
    ASSERT_NE(v, nullptr);
    // Value and base are both 1.234,56 here. The accounting value is drawn first, so it is the one
    // found, starting at 29 - 8 = 21.
    EXPECT_EQ(v->x, 21);
    // One line ends the frame at 60, and the totals boxes hang below it, 12 high. The next check,
    // with equal x values, is a vertical column rule.
    EXPECT_TRUE(TemRetangulo(d, 50, 60, 69, 72));
    EXPECT_TRUE(TemRetangulo(d, 158, 15, 158, 60));
}

// Both half-pages of every model, for a register of an ICMS line of code 1 and an IPI line of
// code 2, against their golden files (the last right half carries the totals and the boxes).
TEST(PaginasRegistro, MeiasPaginasDeCadaModeloComoNoOuro)
{
    LinhaFiscal icms = LinhaDeTeste(u"ICMS"_s, u"1"_s, 60000, 17, 10200);
    icms.nrDoc = u"4711"_s;
    icms.obs = u"OBSERVAÇÃO"_s;
    // The value exceeds the base of 600,00 by 60,00, so the golden files for P2 and P2A also cover
    // an amount under "Outras".
    icms.valorContabil = 66000;
    // Copied only after the ICMS line is complete, so both lines share document, remark and value
    // and differ in tax and code.
    LinhaFiscal ipi = icms;
    ipi.tributo = u"IPI"_s;
    ipi.indicadorBase = u"2"_s;
    const CabecalhoPagina cab{u"LOJA CENTRAL"_s, u"0960009999"_s, u"11.222.333/0001-81"_s,
                              u"01/03/2024 - 31/03/2024"_s};
    for (const char* modelo : {"P1", "P1A", "P1Alt", "P2", "P2A"}) {
        const QString codigo = QString::fromLatin1(modelo);
        QList<LinhaFiscal> linhas{icms};
        // P2A takes ICMS alone, so it gets no IPI line.
        if (codigo != u"P2A"_s)
            linhas << ipi;
        const ImpressaoRegistro r(codigo, MontaRegistro(*ModeloRegistroPorCodigo(codigo), linhas),
                                  cab, 11);
        ASSERT_EQ(r.totalPaginas(), 2);
        // One golden file per model and half, ending in E for the left and D for the right. The
        // check for two pages above ensures that no half goes uncompared.
        for (int p = 1; p <= 2; ++p)
            ComparaOuro(u"registro_%1_%2"_s.arg(codigo, p == 1 ? u"E"_s : u"D"_s),
                        TextoDoDesenho(Pagina(r, p)));
    }
}

// Every model's title stands whole inside the frame on both halves of every sheet.
TEST(PaginasRegistro, TituloInteiroEmCadaMeiaPagina)
{
    const std::pair<const char*, const char*> titulos[] = {
        {"P1", "LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1"},
        {"P1A", "LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1A"},
        {"P1Alt", "LIVRO REGISTRO DE ENTRADAS - RS - MODELO P1"},
        {"P2", "LIVRO REGISTRO DE SAÍDAS - RS - MODELO P2"},
        {"P2A", "LIVRO REGISTRO DE SAÍDAS - RS - MODELO P2A"}};
    // This canvas draws nothing and serves as a ruler. Its font must match the title's, Arial 14,
    // or the measured width would mean nothing.
    CanvasRelatorio medida;
    medida.fonte(u"Arial"_s, 14);
    for (const auto& [modelo, titulo] : titulos) {
        const QString codigo = QString::fromLatin1(modelo);
        // 40 lines fill one sheet and start a second, so the title is also checked on a
        // continuation sheet.
        const ImpressaoRegistro r(codigo, Registro(codigo, 40), {}, 1);
        ASSERT_EQ(r.totalPaginas(), 4) << modelo;
        for (int p = 1; p <= 4; ++p) {
            const DesenhoPagina d = Pagina(r, p);
            const ItemDesenho* t = Texto(d, QString::fromUtf8(titulo));
            ASSERT_NE(t, nullptr) << modelo << " " << p;
            EXPECT_GE(t->x, 8);
            EXPECT_LE(t->x + medida.largura(t->texto), 280.0) << modelo;
            // No other text may share the title's height of 9. The title itself is excluded by
            // address, which works because i and t both refer to elements of d.
            for (const ItemDesenho& i : d)
                EXPECT_FALSE(i.tipo == ItemDesenho::Tipo::Texto && i.y == 9 && &i != t)
                    << modelo << " " << p << ": " << i.texto.toStdString();
        }
    }
}

// A remark longer than its column is cut at the page frame's right edge (280 mm) in every model:
// no text of a line runs past the frame.
TEST(PaginasRegistro, ObservacaoLongaNaoPassaDaMoldura)
{
    LinhaFiscal icms = LinhaDeTeste(u"ICMS"_s, u"1"_s, 60000, 17, 10200);
    icms.nrDoc = u"4712"_s;
    icms.obs = u"MERCADORIA DEVOLVIDA PELO CLIENTE CONFORME NOTA FISCAL DE ENTRADA NÚMERO 000123 "
               "DE 05/03/2024, COM DESTAQUE DO IMPOSTO"_s;
    for (const char* modelo : {"P1", "P1A", "P1Alt", "P2", "P2A"}) {
        const QString codigo = QString::fromLatin1(modelo);
        const ImpressaoRegistro r(codigo, MontaRegistro(*ModeloRegistroPorCodigo(codigo), {icms}),
                                  {}, 1);
        CanvasRelatorio medida;
        medida.fonte(u"Arial"_s, 7);
        // Records that the remark was seen. Without it, a model that dropped the remark altogether
        // would pass the width check.
        bool comObservacao = false;
        for (int p = 1; p <= r.totalPaginas(); ++p)
            for (const ItemDesenho& i : Pagina(r, p)) {
                // Lines begin at 56, so texts above that are titles and headings and are skipped.
                if (i.tipo != ItemDesenho::Tipo::Texto || i.y < 56)
                    continue;
                // Width depends on the font size, so the ruler takes the size of each item before
                // measuring it.
                medida.tamanho(i.estilo.tamanho);
                EXPECT_LE(i.x + medida.largura(i.texto), 280.0)
                    << modelo << " |" << i.texto.toStdString() << "|";
                // Only the start is compared, because the end of the remark may have been cut off.
                comObservacao = comObservacao || i.texto.startsWith(u"MERCADORIA DEVOLVIDA"_s);
            }
        EXPECT_TRUE(comObservacao) << modelo;
    }
}

} // namespace
