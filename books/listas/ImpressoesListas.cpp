/*
 * Supplies the models of the list prints and of the notice plate. Each list function packs its
 * rows, a title, a heading drawer and a line drawer into a ModeloLista, which calls the heading
 * once per page and then the line drawer for each row of that page. A line drawer works out its
 * height from k, the row's place on the page, and keeps no state between calls. The plate is a
 * single page with fixed wording and no rows.
 */
#include "ImpressoesListas.h"

#include "core/relatorio/TextoRelatorio.h"

#include <QPointF>

namespace {

const QString Tahoma = QStringLiteral("Tahoma");
const QString Arial = QStringLiteral("Arial");

QString Celula(const QStringList& celulas, int i)
{
    // value() gives an empty string for an index the row lacks, so a short row prints blank
    // instead of failing.
    return celulas.value(i);
}

} // namespace

ModeloLista::ModeloLista(QList<QStringList> linhas, FormaLista forma, int porPagina)
    : linhas_(std::move(linhas)), forma_(std::move(forma))
{
    // Counts the member, not the parameter, whose rows have already been moved out. The page plan
    // is made once, so it holds only while linhas_ keeps its size.
    plano_ = {int(linhas_.size()), porPagina, false};
}

void ModeloLista::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const
{
    forma_.box(canvas, pagina, plano_.total(), destino);
    // r runs through the whole list while k restarts at 0 on each page: with 55 lines to a page,
    // row 55 opens the second page with k = 0.
    for (int r = plano_.primeira(pagina), k = 0; r < plano_.fim(pagina); ++r, ++k)
        forma_.linha(canvas, k, linhas_[r]);
}

namespace {

QString RotuloPagina(int pagina, int total)
{
    return QStringLiteral("PÁGINA: %1/%2").arg(pagina).arg(total);
}

// Where the chart prints place their heading: the company, the CNPJ (first page only) and the
// title; the page label ends at xPagina on the title's next line.
struct PosicoesCabecalho {
    QPointF empresa, cnpj, titulo;
    double xPagina;
};

auto CabecalhoPlano(const QString& empresa, const QString& cnpj, const PosicoesCabecalho& p)
{
    // Captures copies of the strings and positions, because the model stores this function and
    // calls it long after the arguments are gone.
    return [=](CanvasRelatorio& c, int pagina, int total, Destino) {
        c.fonte(Tahoma, 14);
        ImprimeAteMargem(c, p.empresa.x(), p.empresa.y(), empresa);
        c.fonte(Tahoma, 8);
        if (pagina == 1)
            c.imprimeEm(p.cnpj.x(), p.cnpj.y(), QStringLiteral("CNPJ - ") + cnpj);
        c.imprimeEm(p.titulo.x(), p.titulo.y(), QStringLiteral("PLANO DE CONTAS"));
        // c.y() is read after the title is printed, which puts the label on the following line;
        // the order of these two calls matters.
        c.imprimeDireita(p.xPagina, c.y(), RotuloPagina(pagina, total));
    };
}

} // namespace

ModeloLista ListaPlanoContas(QList<QStringList> nos, const QString& empresa, const QString& cnpj)
{
    return {std::move(nos),
            {QStringLiteral("Plano de Contas"),
             CabecalhoPlano(empresa, cnpj, {{20, 20}, {20, 27}, {20, 32}, 192}),
             [](CanvasRelatorio& c, int k, const QStringList& celulas) {
                 c.fonte(Tahoma, 7);
                 const QString chave = Celula(celulas, 0);
                 const bool raiz = chave == QStringLiteral("ROOT");
                 // The level is the key's second character read as a digit, and a character that
                 // is not a digit gives 0. A 3 there indents the line to 17 + 10 * 3 = 47.
                 const int nivel = raiz ? 0 : chave.mid(1, 1).toInt();
                 const QString texto = Celula(celulas, 1);
                 ImprimeAteMargem(c, 17 + 10 * nivel, 45 + 4 * k, raiz ? texto.toUpper() : texto);
             }}};
}

ModeloLista ListaContasInutilizadas(QList<QStringList> contas)
{
    return {std::move(contas),
            {QStringLiteral("Contas Inutilizadas"),
             [](CanvasRelatorio& c, int pagina, int total, Destino) {
                 c.fonte(Tahoma, 8);
                 c.imprimeEm(20, 32, QStringLiteral("PLANO DE CONTAS"));
                 c.imprimeDireita(192, c.y(), RotuloPagina(pagina, total));
             },
             [](CanvasRelatorio& c, int k, const QStringList& celulas) {
                 c.fonte(Tahoma, 7);
                 ImprimeAteMargem(c, 17, 45 + 4 * k,
                                  Celula(celulas, 0) + QStringLiteral(" - ") + Celula(celulas, 1));
             }}};
}

ModeloLista ListaHistoricos(QList<QStringList> historicos, const QString& empresaPrevia,
                            const QString& empresaPapel)
{
    return {
        std::move(historicos),
        {QStringLiteral("Histórico Padrão"),
         [=](CanvasRelatorio& c, int pagina, int total, Destino destino) {
             c.retangulo(15, 17, 195, 37);
             c.retangulo(15, 37, 195, 42);
             // This narrow rectangle rules off the abbreviation column. A full page's last line, k
             // = 54, starts at 45 + 4 * 54 = 261, above the frame's bottom at 269.
             c.retangulo(15, 37, 33, 269);
             c.retangulo(15, 37, 195, 269);
             c.fonte(Tahoma, 14);
             // The name is chosen when the page is drawn, not when the model is built, so one
             // model serves both preview and paper.
             ImprimeAteMargem(c, 20, 20, destino == Destino::Previa ? empresaPrevia : empresaPapel);
             c.fonte(Tahoma, 8);
             c.imprimeEm(20, 28, QStringLiteral("HISTÓRICO"));
             c.imprimeDireita(192, c.y(), QStringLiteral("FOLHA: %1/%2").arg(pagina).arg(total));
             c.imprimeEm(18, 38, QStringLiteral("Abreviação"));
             c.imprimeEm(100, 38, QStringLiteral("Histórico"));
         },
         [](CanvasRelatorio& c, int k, const QStringList& celulas) {
             c.fonte(Tahoma, 7);
             const double y = 45 + 4 * k;
             c.imprimeDireita(25, y, Celula(celulas, 0));
             c.imprimeEm(35, y, CortaTexto(c, Celula(celulas, 1), 68, 65));
         }}};
}

namespace {

// The referential lines start at 28 mm, 5 mm apart; the last one ends above 285 mm, inside the
// printable area of an A4 sheet on common printers.
constexpr double TopoReferencias = 28;
constexpr double PassoReferencias = 5;
// (285 - 28) / 5 is 51.4, cut to 51 lines. The last one, k = 50, starts at 278 mm and its step
// ends at 283 mm.
constexpr int ReferenciasPorPagina = int((285 - TopoReferencias) / PassoReferencias);

} // namespace

ModeloLista ListaReferencias(QList<QStringList> linhas, const QString& empresa, const QString& cnpj)
{
    // The count of lines per page is passed explicitly because these lines are 5 mm apart: with
    // the default 55 the last would start at 28 + 5 * 54 = 298 mm, beyond an A4 sheet's 297.
    return {std::move(linhas),
            {QStringLiteral("Relatório de contas referenciadas"),
             CabecalhoPlano(empresa, cnpj, {{45, 8}, {80, 14}, {85, 18}, 190}),
             [](CanvasRelatorio& c, int k, const QStringList& celulas) {
                 c.fonte(Tahoma, 7);
                 // The printed text is the row's second cell, so callers must place it at index 1.
                 c.imprimeEm(5, TopoReferencias + PassoReferencias * k, Celula(celulas, 1));
             }},
            ReferenciasPorPagina};
}

ModeloPlaca::ModeloPlaca(QString empresa, QString cnpj, QString enquadramento)
    : empresa_(std::move(empresa)), cnpj_(std::move(cnpj)), enquadramento_(std::move(enquadramento))
{
}

void ModeloPlaca::desenhaPagina(CanvasRelatorio& c, int, Destino) const
{
    c.fonte(Arial, 48);
    c.negrito(true);
    c.sublinhado(true);
    c.imprimeEm(102, 17, QStringLiteral("RAZIVIV"));
    c.fonte(Arial, 18);
    c.negrito(false);
    c.sublinhado(false);
    c.imprimeEm(102, 37, QStringLiteral("Lei nº 9317 de 05.12.1996"));
    c.fonte(Arial, 28);
    c.negrito(true);
    c.imprimeCentro(287, 70, empresa_);
    // Placed at the current height instead of a fixed one, so it follows the company's name.
    c.imprimeCentro(287, c.y(), QStringLiteral("CNPJ nº.:") + cnpj_);
    c.tamanho(17);
    c.negrito(false);
    c.pulaLinha();
    // The sentence is broken by hand into separate prints, and x is set to 20 before each so that
    // they share one left margin.
    c.defineX(20);
    c.imprime(QStringLiteral("Optou pelo RAZIVIV - Sistema Integrado de Pagamento de Impostos e "
                             "Contribuições, estando "));
    c.defineX(20);
    c.imprime(QStringLiteral("enquadrada, na forma do artigo 2º, na condição de: "));
    c.pulaLinha();
    c.pulaLinha();
    c.negrito(true);
    // Completes the sentence that ends in "na condição de:" above, so the text passed in has to
    // read on from it.
    c.imprimeCentro(287, c.y(), enquadramento_.toUpper());
    c.negrito(false);
    c.pulaLinha();
    c.pulaLinha();
    c.pulaLinha();
    c.tamanho(14);
    for (const QString& texto :
         {QStringLiteral(
              "As empresas inscritas no RAZIVIV deverão manter em seus estabelecimentos, "
              "em local visível ao público, placa"),
          QStringLiteral("indicativa que esclarece tratar-se de Microempresa ou Empresa de Pequeno "
                         "Porte inscrita no RAZIVIV"),
          QStringLiteral("(artigo 8º. - §4º) - Penalidade (artigo 20).")}) {
        c.defineX(20);
        c.imprime(texto);
    }
    // The frame runs from 10 to 287 across and from 10 to 192 down; longer wording or larger fonts
    // above must still fit inside it.
    c.retangulo(10, 10, 287, 192);
}
