/*
 * Draws the statement of changes in equity page by page on a report canvas. desenhaPagina first
 * has moldura draw the frame, headings and page number, then writes that page's share of the rows
 * over it. The rows of both years are treated as one sequence, and the page count and the row
 * range of a page both come from its length and LinhasPorPagina.
 */
#include "ImpressaoDMPL.h"

#include "core/relatorio/TextoRelatorio.h"
#include "statements/impressao/AssinaturasImpressas.h"

using namespace Qt::StringLiterals;

namespace {

// Tied to the frame: at 5 units a row from 46, the seventeenth is written at 126, above the bottom
// edge at 140. More rows or a larger step must still fit there.
constexpr int LinhasPorPagina = 17;
constexpr double XCelulas[6] = {88, 114, 138, 164, 189, 215};

} // namespace

// The program's record is kept by reference and must outlive the model; the statement, name and
// signatures are moved in.
ModeloDMPL::ModeloDMPL(const ProgramaDemonstracoes& programa, DMPL dmpl, QString empresa,
                       AssinaturasBalanco assinaturas)
    : programa_(programa), dmpl_(std::move(dmpl)), empresa_(std::move(empresa)),
      assinaturas_(std::move(assinaturas))
{
}

int ModeloDMPL::totalPaginas() const
{
    // Rounds up: 17 rows take one page, 18 take two and none gives zero.
    return (linhas() + LinhasPorPagina - 1) / LinhasPorPagina;
}

QString ModeloDMPL::titulo() const
{
    return u"Demonstrativo das Mutações do Patrimônio Líquido"_s;
}

void ModeloDMPL::moldura(CanvasRelatorio& c, int pagina) const
{
    c.retangulo(8, 15, 240, 140);
    // Equal coordinates at both ends make the rectangle a line: two across here, six down in the
    // loop.
    c.retangulo(8, 30, 240, 30);
    c.retangulo(8, 45, 240, 45);
    for (double x : {85, 110, 135, 160, 185, 210})
        c.retangulo(x, 30, x, 140);

    c.fonte(u"Arial"_s, 12);
    c.negrito(true);
    c.imprimeEm((305 - c.largura(empresa_)) / 2, 16, empresa_);
    // The width is measured after the size is set, because it depends on it. The text goes at the
    // canvas's current height, so the calls must stay in printing order.
    const auto centro = [&](double tamanho, const QString& texto) {
        c.tamanho(tamanho);
        c.imprimeEm((280 - c.largura(texto)) / 2, c.y(), texto);
    };
    centro(10, u"CNPJ Nº "_s + assinaturas_.cnpj);
    centro(8, u"DEMONSTRATIVO DAS MUTAÇÕES DO PATRIMÔNIO LÍQUIDO EM "_s +
                  TextoDataLivro(QDate(dmpl_.ano, 12, 31)));

    const auto cabeca = [&](double tamanho, double x, double y, const QString& texto, double x2 = 0,
                            const QString& segunda = {}) {
        c.tamanho(tamanho);
        c.imprimeEm(x, y, texto);
        if (!segunda.isEmpty())
            c.imprimeEm(x2, c.y(), segunda);
    };
    cabeca(10, 36, 35, u"DESCRIÇÃO"_s);
    cabeca(8, 56, 41, u"(Valores em Reais)"_s);
    cabeca(10, 90, 35, u"CAPITAL"_s, 91, u"SOCIAL"_s);
    cabeca(10, 112, 35, u"RESERVAS"_s, 112, u"DE CAPITAL"_s);
    cabeca(10, 138, 35, u"RESERVAS"_s, 138, u"DE LUCROS"_s);
    cabeca(8, 163, 35, u"RESERVAS DE"_s, 160, u"REAVALIAÇÕES"_s);
    cabeca(9, 188, 31, u"LUCROS OU"_s);
    cabeca(9, 188, 35, u"PREJUÍZOS"_s, 186, u"ACUMULADOS"_s);
    cabeca(10, 218, 35, u"TOTAIS"_s);

    c.tamanho(10);
    c.imprimeEm(240, 150, u"Folha: %1/%2"_s.arg(pagina).arg(totalPaginas()));
    if (pagina == 1)
        ImprimeAssinaturas(c, assinaturas_, {52, 130, 150, 156});
}

void ModeloDMPL::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    moldura(c, pagina);
    c.fonte(u"Tahoma"_s, 7);
    const int passado = int(dmpl_.passado.size());
    const int primeira = LinhasPorPagina * (pagina - 1);
    // Page 2 starts at row 17 and stops at row 33 or at the last row, whichever comes first.
    for (int k = primeira; k < std::min(linhas(), primeira + LinhasPorPagina); ++k) {
        // Indexes past the earlier year's rows continue in the current year's: with 10 earlier
        // rows, k = 12 is atual[2].
        const LinhaDMPL& l = k < passado ? dmpl_.passado[k] : dmpl_.atual[k - passado];
        c.italico(programa_.dmplPrimeiraLinhaItalico && (k == 0 || k == passado));
        const double y = 46 + 5 * (k - primeira);
        c.imprimeEm(12, y, l.texto);
        for (int coluna = 1; coluna <= 6; ++coluna)
            c.imprimeEm(XCelulas[coluna - 1], y, l.celula(coluna));
    }
    // Keeps the italics of a first row from carrying over to whatever is drawn next.
    c.italico(false);
}
