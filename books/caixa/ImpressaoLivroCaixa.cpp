/*
 * Draws the cash book page by page, in portrait or landscape, between an opening and a closing
 * term. The constructor fixes the page plan from the number of rows, and desenhaPagina asks that
 * plan what each page holds. A data page gets its frame and headings first, then its rows and
 * totals, both placed by the same layout table.
 */
#include "ImpressaoLivroCaixa.h"

#include "core/relatorio/TextoRelatorio.h"

#include <QDate>

namespace {

const QString Tahoma = QStringLiteral("Tahoma");

// What differs between the portrait and the landscape page.
struct LayoutCaixa {
    double direita, baseColunas, rodapeTopo, rodapeBase, yTotais, cabecalhoDireita;
    QList<double> colunasX; // vertical lines of the columns
    QList<double> titulosX; // Data, Histórico, Nº, Conta, Entrada, Saída, Saldo
    QList<double> celulasX; // document, account, in, out, balance (right edges)
    int porPagina;
};

const LayoutCaixa& Layout(bool paisagem)
{
    // clang-format off
    // The page's right edge, the columns' foot, the footer's top and base, the totals' line and
    // the heading's right edge; then the columns, the titles, the cells and the rows a page.
    static const LayoutCaixa retrato{195, 269, 269, 274, 270, 192,
                                     {15, 33, 101, 115, 127, 150, 173, 195},
                                     {21, 61, 106, 117, 134, 158, 180},
                                     {114, 126, 149, 172, 194},
                                     55};
    // The account's 118 lies just inside its column's left line at 115, while portrait's 126 lies
    // just inside the right line at 127.
    static const LayoutCaixa deitado{280, 194, 190, 194, 190, 270,
                                     {15, 33, 101, 115, 223, 243, 263, 280},
                                     {21, 61, 106, 117, 228, 250, 270},
                                     {114, 118, 240, 260, 280},
                                     35};
    // clang-format on
    return paisagem ? deitado : retrato;
}

} // namespace

ModeloLivroCaixa::ModeloLivroCaixa(LivroCaixa livro, QString periodo, DadosTermo termo,
                                   QString empresaPrevia, bool paisagem)
    : livro_(std::move(livro)), periodo_(std::move(periodo)), termo_(std::move(termo)),
      empresaPrevia_(std::move(empresaPrevia)), paisagem_(paisagem)
{
    // The rows are counted in livro_ because the parameter has already been moved from. The plan
    // comes before termo_.folhas, which takes its total, the same one the headings show after
    // FOLHA.
    plano_ = {int(livro_.linhas.size()), Layout(paisagem_).porPagina, true};
    termo_.folhas = plano_.total();
}

QPageLayout::Orientation ModeloLivroCaixa::orientacao() const
{
    return paisagem_ ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void ModeloLivroCaixa::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const
{
    switch (plano_.tipo(pagina)) {
    case PlanoPaginas::Tipo::Abertura:
        DesenhaTermo(canvas, termo_, TermoCaixa(true, paisagem_));
        return;
    case PlanoPaginas::Tipo::Encerramento:
        DesenhaTermo(canvas, termo_, TermoCaixa(false, paisagem_));
        return;
    case PlanoPaginas::Tipo::Dados:
        // The preview shows its own company text; other destinations show the term's company.
        box(canvas, destino == Destino::Previa ? empresaPrevia_ : termo_.empresa, pagina);
        emitir(canvas, pagina);
        return;
    }
}

void ModeloLivroCaixa::box(CanvasRelatorio& c, const QString& empresa, int pagina) const
{
    const LayoutCaixa& l = Layout(paisagem_);
    c.retangulo(15, 17, l.direita, 37);
    c.retangulo(15, 37, l.direita, 42);
    // Landscape takes its vertical lines from the numbers written here, not from colunasX, so a
    // column moved in Layout must be moved here too. Its footer is a single box over the last four
    // units of the columns, 190 to 194; portrait puts four boxes below them, 269 to 274.
    if (paisagem_) {
        c.retangulo(15, 37, 33, l.baseColunas);
        c.retangulo(33, 37, 101, l.baseColunas);
        c.retangulo(101, 37, 115, l.baseColunas);
        // A rectangle with equal left and right edges serves as a vertical line.
        for (double x : {223.0, 243.0, 263.0, 280.0})
            c.retangulo(x, 37, x, l.baseColunas);
        c.retangulo(15, l.rodapeTopo, l.direita, l.rodapeBase);
    } else {
        // Eight lines make seven boxes, from 15–33 to 173–195.
        for (int i = 0; i + 1 < l.colunasX.size(); ++i)
            c.retangulo(l.colunasX[i], 37, l.colunasX[i + 1], l.baseColunas);
        c.retangulo(15, l.rodapeTopo, 127, l.rodapeBase);
        c.retangulo(127, l.rodapeTopo, 150, l.rodapeBase);
        c.retangulo(150, l.rodapeTopo, 173, l.rodapeBase);
        c.retangulo(173, l.rodapeTopo, 195, l.rodapeBase);
    }
    c.fonte(Tahoma, 14);
    ImprimeAteMargem(c, 20, 20, empresa, l.direita);
    c.fonte(Tahoma, 8);
    c.imprimeEm(20, 28, QStringLiteral("LIVRO CAIXA"));
    c.defineX(20);
    c.imprime(QStringLiteral("PERÍODO: ") + periodo_);
    // The date is read as each page is drawn, not kept from construction.
    c.imprimeDireita(l.cabecalhoDireita, 28,
                     QStringLiteral("DATA DE EMISSÃO: ") + TextoDataLivro(QDate::currentDate()));
    c.imprimeDireita(l.cabecalhoDireita, c.y(),
                     QStringLiteral("FOLHA: %1/%2").arg(pagina).arg(plano_.total()));
    // Same order and number as titulosX, which is read by the same index.
    const QStringList titulos{QStringLiteral("Data"),    QStringLiteral("Histórico"),
                              QStringLiteral("Nº"),      QStringLiteral("Conta"),
                              QStringLiteral("Entrada"), QStringLiteral("Saída"),
                              QStringLiteral("Saldo")};
    for (int i = 0; i < titulos.size(); ++i)
        c.imprimeEm(l.titulosX[i], 38, titulos[i]);
}

void ModeloLivroCaixa::emitir(CanvasRelatorio& c, int pagina) const
{
    const LayoutCaixa& l = Layout(paisagem_);
    // The heading leaves the canvas at size 8, so the rows set their own size after it.
    c.fonte(Tahoma, 7);
    // The sums start from zero on every page, so Totais covers this page alone: rows of 300 and
    // 200 give 500 whatever earlier pages held.
    qint64 entradas = 0, saidas = 0;
    QString saldo;
    for (int r = plano_.primeira(pagina), k = 0; r < plano_.fim(pagina); ++r, ++k) {
        const LinhaLivro& linha = livro_.linhas[r];
        // Cells 0 to 6 follow the order of the titles; cell 7, the account's name, is read only in
        // landscape, where a row therefore needs eight cells.
        const QStringList& cel = linha.celulas;
        // Rows are 4 apart and k restarts on each page. In portrait the 55th falls at 45 + 4 × 54
        // = 261, above the foot at 269; in landscape the 35th falls at 181, above the footer at
        // 190. A larger porPagina would run into the totals.
        const double y = 45 + 4 * k;
        c.imprimeDireita(32, y, cel[0]);
        c.imprimeEm(35, y, CortaTexto(c, cel[1], 68, 65));
        c.imprimeDireita(l.celulasX[0], y, cel[2]);
        // The counter-account whole in its column: its code, or in landscape its code and name.
        if (paisagem_)
            ImprimeNaColuna(c, {115, 223, l.celulasX[1]}, y,
                            cel[3].trimmed() + QStringLiteral(" - ") + cel[7].trimmed());
        else
            ImprimeNaColuna(c, {115, 127, l.celulasX[1], true}, y, cel[3]);
        c.imprimeDireita(l.celulasX[2], y, cel[4]);
        c.imprimeDireita(l.celulasX[3], y, cel[5]);
        c.imprimeDireita(l.celulasX[4], y, cel[6]);
        entradas += linha.entrada;
        saidas += linha.saida;
        // The balance is not summed: the last row's text stays as the page's balance.
        saldo = cel[6];
    }
    c.imprimeDireita(126, l.yTotais, QStringLiteral("Totais"));
    c.imprimeDireita(l.celulasX[2], l.yTotais, TextoValor(entradas));
    c.imprimeDireita(l.celulasX[3], l.yTotais, TextoValor(saidas));
    // A page without rows prints its two sums as zero but no balance.
    if (!saldo.isEmpty())
        c.imprimeDireita(l.celulasX[4], l.yTotais, saldo);
}
