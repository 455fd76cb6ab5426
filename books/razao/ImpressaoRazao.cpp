/*
 * Draws the ledger pages of one account from rows already computed. The constructor fixes the page
 * plan from the number of rows, and desenhaPagina then draws each page by itself: first the frame
 * and headings, then the page's slice of rows with its totals. Nothing is carried from one page to
 * the next, so pages can be drawn in any order.
 */
#include "ImpressaoRazao.h"

#include "core/relatorio/TextoRelatorio.h"

#include <QDate>

namespace {

const QString Tahoma = QStringLiteral("Tahoma");

} // namespace

ModeloRazao::ModeloRazao(LinhasLivro linhas, QString periodo, QString conta, QString empresa,
                         int primeiraFolha)
    : linhas_(std::move(linhas)), periodo_(std::move(periodo)), conta_(std::move(conta)),
      empresa_(std::move(empresa)), primeiraFolha_(primeiraFolha)
{
    // The plan depends on the row count alone, so a model built just to count pages agrees with
    // the one that prints.
    plano_ = {int(linhas_.size()), 55, false};
}

void ModeloRazao::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino) const
{
    box(canvas, pagina);
    emitir(canvas, pagina);
}

void ModeloRazao::box(CanvasRelatorio& c, int pagina) const
{
    c.retangulo(15, 17, 195, 282);
    c.retangulo(15, 37, 195, 42);
    // Seven edges make six columns, one for each cell of a row.
    const QList<double> colunas{15, 33, 118, 132, 152, 173, 195};
    for (int i = 0; i + 1 < colunas.size(); ++i)
        c.retangulo(colunas[i], 37, colunas[i + 1], 277);
    c.retangulo(15, 277, 132, 282);
    c.retangulo(132, 277, 152, 282);
    c.retangulo(152, 277, 173, 282);
    c.retangulo(173, 277, 195, 282);

    c.fonte(Tahoma, 14);
    ImprimeAteMargem(c, 19, 20, empresa_);
    c.fonte(Tahoma, 8);
    c.imprimeEm(19, 26, QStringLiteral("RAZÃO POR CONTA"));
    // Only x is set, so the height is the one the print before left; keep these prints in order.
    c.defineX(19);
    c.imprime(QStringLiteral("PERÍODO: ") + periodo_);
    const QString emissao =
        QStringLiteral("DATA DE EMISSÃO: ") + TextoDataLivro(QDate::currentDate());
    // With a first folio of 8, page 3 prints 8 + 3 - 1 = 10.
    if (primeiraFolha_ > 0) {
        ImprimeNaColuna(c, {70, 195, 70}, 26, QStringLiteral("CONTA: ") + conta_);
        c.defineX(70);
        c.imprime(emissao);
        c.imprimeEm(180, 18, QStringLiteral("FOLHA: %1").arg(primeiraFolha_ + pagina - 1));
    } else {
        // A long account may start left of its place, clear of the company's name.
        ImprimeNaColuna(c, {100, 195, 125}, 24, QStringLiteral("CONTA: ") + conta_);
        c.defineX(125);
        c.imprime(emissao);
        c.defineX(125);
        c.imprime(QStringLiteral("FOLHA: %1/%2").arg(pagina).arg(plano_.total()));
    }
    const QList<std::pair<double, QString>> titulos{
        {21, QStringLiteral("Data")},     {70, QStringLiteral("Histórico")},
        {124, QStringLiteral("Nº")},      {138, QStringLiteral("Débito")},
        {158, QStringLiteral("Crédito")}, {181, QStringLiteral("Saldo")}};
    for (const auto& [x, texto] : titulos)
        c.imprimeEm(x, 38, texto);
}

void ModeloRazao::emitir(CanvasRelatorio& c, int pagina) const
{
    c.fonte(Tahoma, 7);
    qint64 debitos = 0, creditos = 0;
    QString saldo;
    for (int r = plano_.primeira(pagina), k = 0; r < plano_.fim(pagina); ++r, ++k) {
        const LinhaLivro& linha = linhas_[r];
        const QStringList& cel = linha.celulas;
        // The 55th row has k = 54 and lands at 45 + 4 * 54 = 261, clear of the totals band that
        // starts at 277.
        const double y = 45 + 4 * k;
        c.imprimeDireita(32, y, cel[0]);
        c.imprimeEm(35, y, CortaTexto(c, cel[1], 80, 80));
        // A long document number (a service note's) shrinks within its column.
        ImprimeNaColuna(c, {118, 132, 131, true}, y, cel[2]);
        c.imprimeDireita(151, y, cel[3]);
        c.imprimeDireita(172, y, cel[4]);
        c.imprimeDireita(194, y, cel[5]);
        // Sums in cents for this page alone; the opening row adds 0 to both.
        debitos += linha.entrada;
        creditos += linha.saida;
        saldo = cel[5];
    }
    c.imprimeDireita(131, 278, QStringLiteral("Totais"));
    c.imprimeDireita(151, 278, TextoValor(debitos));
    c.imprimeDireita(172, 278, TextoValor(creditos));
    // The last row's balance closes the page; a page without rows leaves the box blank.
    if (!saldo.isEmpty())
        c.imprimeDireita(194, 278, saldo);
}
