/*
 * Holds the three page layouts and the one routine that draws rows with whichever is passed in. A
 * row's caption decides whether it is a heading, and that decides its font size, weight and
 * advance. AvancoResultado serves both this drawing and the split into sheets in ModeloResultado,
 * so a change to it moves both alike.
 */
#include "PaginaResultado.h"

#include "NotasExplicativas.h"
#include "core/relatorio/CanvasRelatorio.h"
#include "core/relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

const FormaPaginaResultado& FormaResultadoTervano()
{
    // The default member values are this layout, so changing a default also changes the other
    // layouts where they do not override it.
    static const FormaPaginaResultado forma;
    return forma;
}

const FormaPaginaResultado& FormaResultadoLucroPresumido()
{
    static const FormaPaginaResultado forma = [] {
        FormaPaginaResultado f;
        f.caracteresEmpresa = 50;
        f.yEmpresa = 25;
        f.yTitulo = 32;
        f.yPeriodo = 36;
        f.yReais = 60;
        f.yLinhas = 70;
        f.yMoldura = 50;
        return f;
    }();
    return forma;
}

const FormaPaginaResultado& FormaResultadoDiario()
{
    static const FormaPaginaResultado forma = [] {
        FormaPaginaResultado f;
        f.comFolha = true;
        f.tamanhoTitulo = f.tamanhoLinha = 10;
        f.avancoTitulo = f.avancoLinha = 12;
        return f;
    }();
    return forma;
}

bool LegendaDeTitulo(const QString& legenda)
{
    // Indentation marks an ordinary row: "  Vendas" has 8 characters and 6 once trimmed, so it is
    // no heading.
    return legenda.size() == legenda.trimmed().size();
}

QString TextoValorDemonstrativo(const LinhaDemonstrativo& linha)
{
    return linha.valor ? TextoValor(*linha.valor) : QString();
}

double AvancoResultado(const FormaPaginaResultado& forma, const LinhaDemonstrativo& linha)
{
    return LegendaDeTitulo(linha.legenda) ? forma.avancoTitulo : forma.avancoLinha;
}

void DesenhaPaginaResultado(CanvasRelatorio& c, const FormaPaginaResultado& forma,
                            const QString& empresa, const QDate& periodo,
                            const QVector<LinhaDemonstrativo>& linhas, int primeira, int fim,
                            int pagina, int total)
{
    c.fonte(u"Arial"_s, 14);
    c.negrito(true);
    ImprimeCentroEntre(c, 210, 15, 195, forma.yEmpresa,
                       forma.caracteresEmpresa < 0 ? empresa
                                                   : empresa.left(forma.caracteresEmpresa));
    c.fonte(u"Arial"_s, 10);
    c.imprimeCentro(210, forma.yTitulo, u"DEMONSTRATIVO DE RESULTADOS"_s);
    if (forma.comFolha)
        FolhaDaPagina(c, pagina, total);
    // FolhaDaPagina turns bold off, so it is turned on again for the period line.
    c.negrito(true);
    c.imprimeCentro(210, forma.yPeriodo, u"PERÍODO FINDO EM "_s + TextoDataLivro(periodo));
    c.imprimeEm(180, forma.yReais, u"R$"_s);
    double y = forma.yLinhas;
    for (int i = primeira; i < std::min<qsizetype>(fim, linhas.size()); ++i) {
        const LinhaDemonstrativo& l = linhas[i];
        const bool titulo = LegendaDeTitulo(l.legenda);
        c.negrito(titulo);
        c.tamanho(titulo ? forma.tamanhoTitulo : forma.tamanhoLinha);
        c.imprimeEm(23, y, l.legenda);
        const QString valor = TextoValorDemonstrativo(l);
        // A text of 8 characters such as "1.234,56" starts at x 178. An empty amount draws an
        // empty text.
        c.imprimeEm(186 - valor.size(), y, valor);
        y += AvancoResultado(forma, l);
    }
    // The frames come after the rows because y now holds their bottom edge: from y 98, one heading
    // and two other rows end at 98 + 7 + 6 + 6 = 117.
    c.retangulo(15, forma.yMoldura, 162, y);
    c.retangulo(162, forma.yMoldura, 195, y);
}
