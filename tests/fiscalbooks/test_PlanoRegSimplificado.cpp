#include "RegSimplificadoTeste.h"
#include "fiscalbooks/simplificado/ModeloRegSimplificado.h"

using namespace Qt::StringLiterals;

namespace {

// n rows of one cent each, from the given day on, one day per row within its month.
LinhasRegSimplificado Linhas(int n, const QDate& inicio)
{
    LinhasRegSimplificado linhas;
    for (int i = 0; i < n; ++i) {
        LinhaRegSimplificado l;
        l.codigo = i + 1;
        l.data = inicio.addDays(i % (inicio.daysInMonth() - inicio.day() + 1));
        l.pessoa = u"PESSOA %1"_s.arg(i + 1);
        l.cfop = u"1102"_s;
        l.centavos = 100;
        linhas << l;
    }
    return linhas;
}

ModeloRegSimplificado Modelo(LinhasRegSimplificado linhas, bool anual, bool saidas = false)
{
    DefinicaoRegSimplificado d;
    d.anual = anual;
    d.direcao = saidas ? DirecaoRegistro::Saidas : DirecaoRegistro::Entradas;
    LivroRegSimplificado livro;
    livro.linhas = std::move(linhas);
    livro.total = TotalCentavos(livro.linhas);
    livro.inicio = livro.inicioTermos = QDate(2024, 1, 1);
    livro.fim = QDate(2024, 3, 31);
    return ModeloRegSimplificado(d, livro, DadosTermo{});
}

QStringList Pagina(const ModeloRegSimplificado& m, int p)
{
    return Textos(DesenhaPagina(m, p, Destino::Papel));
}

} // namespace

// The month book: ceil(n/54) list pages between the terms, the book's total on each, and the
// folio count the terms state.
TEST(PlanoReg, LivroDoMesCincoTamanhos)
{
    for (const auto& [linhas, paginas] :
         QList<std::pair<int, int>>{{0, 2}, {54, 3}, {55, 4}, {108, 4}, {109, 5}}) {
        const ModeloRegSimplificado m = Modelo(Linhas(linhas, QDate(2024, 3, 1)), false);
        EXPECT_EQ(m.totalPaginas(), paginas) << linhas;
        EXPECT_EQ(m.termo().folhas, paginas);
        const QString folhas = QString::number(paginas);
        EXPECT_TRUE(Pagina(m, 1).contains(u"FOLHA: 1/"_s + folhas));
        EXPECT_TRUE(Pagina(m, paginas).contains(u"FOLHA: %1/%1"_s.arg(folhas)));
        for (int p = 2; p < paginas; ++p) {
            const QStringList t = Pagina(m, p);
            EXPECT_TRUE(t.contains(u"FOLHA: %1/%2"_s.arg(p).arg(folhas)));
            EXPECT_TRUE(t.contains(TextoTotalPagina(linhas * 100))) << linhas << " page " << p;
        }
    }
    // The 55th row stands alone at the top of page 3.
    const ModeloRegSimplificado m = Modelo(Linhas(55, QDate(2024, 3, 1)), false);
    const DesenhoPagina terceira = DesenhaPagina(m, 3, Destino::Papel);
    int linhas = 0;
    for (const ItemDesenho& item : terceira)
        if (item.texto.startsWith(u"PESSOA "_s)) {
            ++linhas;
            EXPECT_EQ(item.texto, u"PESSOA 55 "_s);
            EXPECT_DOUBLE_EQ(item.y, 52);
        }
    EXPECT_EQ(linhas, 1);
}

// The annual book: every month with rows from a new page headed by its name, its total on its
// last page only; months without rows get no page.
TEST(PlanoReg, LivroAnualMesAMes)
{
    LinhasRegSimplificado linhas = Linhas(60, QDate(2024, 1, 1));
    linhas += Linhas(10, QDate(2024, 3, 1));
    for (int i = 0; i < linhas.size(); ++i)
        linhas[i].centavos = i < 60 ? 100 : 250;
    const ModeloRegSimplificado m = Modelo(linhas, true);
    ASSERT_EQ(m.totalPaginas(), 5);
    EXPECT_TRUE(Pagina(m, 1).contains(u"TERMO DE ABERTURA"_s));
    EXPECT_TRUE(Pagina(m, 2).contains(u"Janeiro"_s));
    EXPECT_FALSE(Pagina(m, 2).contains(u"60,00"_s));
    EXPECT_TRUE(Pagina(m, 3).contains(u"Janeiro"_s));
    EXPECT_TRUE(Pagina(m, 3).contains(u"60,00"_s)); // the whole month's, over both sheets
    EXPECT_TRUE(Pagina(m, 4).contains(u"Março"_s));
    EXPECT_TRUE(Pagina(m, 4).contains(u"25,00"_s));
    EXPECT_TRUE(Pagina(m, 4).contains(u"FOLHA: 4/5"_s));
    EXPECT_TRUE(Pagina(m, 5).contains(u"TERMO DE ENCERRAMENTO"_s));
    for (int p = 2; p <= 4; ++p) {
        EXPECT_FALSE(Pagina(m, p).contains(u"Fevereiro"_s));
        EXPECT_TRUE(Pagina(m, p).contains(u"Valor Total:"_s));
    }
    // The frame without its total names neither the total nor the month.
    CanvasRelatorio c;
    m.BoxTotal(c, 2);
    EXPECT_FALSE(Textos(c.desenho()).contains(u"Valor Total:"_s));
    EXPECT_FALSE(Textos(c.desenho()).contains(u"Janeiro"_s));
}

// An exits month on two sheets: its customers' column, and the month's total on the second.
TEST(PlanoReg, SaidasDeUmMesEmDuasFolhas)
{
    const ModeloRegSimplificado m = Modelo(Linhas(60, QDate(2024, 2, 1)), true, true);
    ASSERT_EQ(m.totalPaginas(), 4);
    const QStringList primeira = Pagina(m, 2), segunda = Pagina(m, 3);
    EXPECT_TRUE(primeira.contains(u"LIVRO REGISTRO DE SAÍDAS"_s));
    EXPECT_TRUE(primeira.contains(u"Cliente"_s));
    EXPECT_FALSE(primeira.contains(u"60,00"_s));
    EXPECT_TRUE(segunda.contains(u"60,00"_s));
    EXPECT_TRUE(segunda.contains(u"Fevereiro"_s));
}
