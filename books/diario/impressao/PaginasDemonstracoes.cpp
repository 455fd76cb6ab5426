/*
 * Works out how many pages a statement takes and draws one page at a time. The balance sheet is
 * drawn here, while the notes and the income statement go to the longer overloads of the
 * statements module. Each page function takes an index from 0 and multiplies it by its rows per
 * page, so page counts must use the same constants; the folio is only printed.
 */
#include "PaginasDemonstracoes.h"

#include "core/relatorio/CanvasRelatorio.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/impressao/NotasExplicativas.h"
#include "statements/impressao/PaginaResultado.h"

using namespace Qt::StringLiterals;

// Rounds up in whole numbers: 37 rows at 37 a page give 73 / 37 = 1, and 38 give 74 / 37 = 2.
// porPagina must be above zero.
int PaginasPara(int linhas, int porPagina)
{
    return std::max(1, (linhas + porPagina - 1) / porPagina);
}

QVector<LinhaBalanco> LinhasBalancoImpressas(const BalancoPatrimonial& balanco)
{
    return balanco.ativo + balanco.passivo;
}

void DesenhaPaginaBalanco(CanvasRelatorio& c, const PaginaBalanco& p,
                          const QVector<LinhaBalanco>& linhas, int indice, FolioPagina folio)
{
    // The last row of a full page (k = 36) is at 45 + 5 * 36 = 225, so it stays inside even the
    // shorter columns.
    const double baseColunas = p.colunasAteBase ? 270 : 230;
    c.retangulo(15, 40, 200, 270);
    c.retangulo(125, 40, 125, baseColunas);
    c.retangulo(160, 40, 160, baseColunas);

    c.fonte(u"Arial"_s, 9);
    c.negrito(false);
    c.imprimeDireita(190, 12, u"FOLHA:%1/%2"_s.arg(folio.pagina).arg(folio.total));
    c.fonte(u"Arial"_s, 14);
    c.negrito(true);
    ImprimeCentroEntre(c, 210, 15, 195, 20, p.empresa);
    c.fonte(u"Arial"_s, 10);
    c.imprimeCentro(210, c.y(), u"CNPJ Nº "_s + p.cnpj);
    c.imprimeCentro(210, c.y(), u"BALANÇO PATRIMONIAL EM "_s + TextoDataLivro(p.data));
    c.imprimeCentro(210, c.y(), u"(Em reais)"_s);
    c.imprimeEm(138, 36, QString::number(p.ano));
    c.imprimeEm(176, 36, QString::number(p.ano - 1));

    c.fonte(u"Tahoma"_s, 7);
    const int primeira = indice * LinhasBalancoPorPagina;
    for (int r = primeira, k = 0; r < linhas.size() && k < LinhasBalancoPorPagina; ++r, ++k) {
        const LinhaBalanco& l = linhas[r];
        const double y = 45 + 5 * k;
        // Set for each row, on or off, so that one bold row does not carry over to the next.
        c.negrito(l.estilo == EstiloBalanco::Negrito);
        c.imprimeEm(18, y, l.conta);
        c.imprimeEm(130, y, l.valor);
        c.imprimeEm(173, y, l.valorAnterior);
    }
}

void DesenhaPaginaNotas(CanvasRelatorio& c, const QString& empresa, const QStringList& linhas,
                        int indice, FolioPagina folio)
{
    DesenhaPaginaNotas(c, empresa, u"NOTAS EXPLICATIVAS"_s, linhas, indice * LinhasNotasPorPagina,
                       LinhasNotasPorPagina, folio.pagina, folio.total);
}

void DesenhaPaginaResultado(CanvasRelatorio& c, const QString& empresa, const QDate& data,
                            const QVector<LinhaDemonstrativo>& linhas, int indice,
                            FolioPagina folio)
{
    const int primeira = indice * LinhasResultadoPorPagina;
    // The end is not cut to the list's size: 20 rows at index 1 pass 14 to 28.
    DesenhaPaginaResultado(c, FormaResultadoDiario(), empresa, data, linhas, primeira,
                           primeira + LinhasResultadoPorPagina, folio.pagina, folio.total);
}
