/*
 * Turns a layout's data into drawing calls, one half-page at a time. DesenhaMeiaPagina draws the
 * heading, then the sheet's lines, and the height y reached by those lines places the totals,
 * boxes, frame and column rules. MeiasPaginasLivro decides which page is the last, so the page
 * count and the place of the totals come from one calculation. No state is kept between calls: any
 * half-page can be drawn alone.
 */
#include "LayoutLivro.h"

#include "core/relatorio/CanvasRelatorio.h"
#include "fiscalbooks/leitura/LinhasFiscais.h"

using namespace Qt::StringLiterals;

namespace {

// The page frame's right edge: no field of a line runs past it.
constexpr double BordaDireita = 280;
constexpr double MolduraEsquerda = 8;
constexpr double TamanhoTitulo = 14;

// A field's text cut to what fits between x and the frame's edge in the canvas's font.
QString CabeNaMoldura(const CanvasRelatorio& c, double x, QString texto)
{
    // The width is measured in the canvas's current font, so the size must be set before the call.
    // A field starting beyond the edge ends up empty.
    while (!texto.isEmpty() && x + c.largura(texto) > BordaDireita)
        texto.chop(1);
    return texto;
}

int Folhas(const LayoutLivro& l, int linhas)
{
    // Rounds up: with 35 lines a sheet, 35 lines take one sheet and 36 take two. linhasPorFolha
    // must not be zero.
    return (linhas + l.linhasPorFolha - 1) / l.linhasPorFolha;
}

bool TotaisNaFolhaSeguinte(const LayoutLivro& l, int linhas)
{
    // The lines on the last sheet, from 1 to linhasPorFolha when there are lines. With the default
    // layout a full sheet ends its totals at 56 + 4 * 35 + 12 = 208, within 210; an alturaTotais
    // of 15 would reach 211 and send them to a further pair.
    const int naUltima = linhas - (Folhas(l, linhas) - 1) * l.linhasPorFolha;
    return l.primeiraLinha + l.passo * naUltima + l.alturaTotais > AlturaFolhaPaisagem;
}

void Texto(CanvasRelatorio& c, double x, double y, const QString& texto)
{
    c.imprimeEm(x, y, texto);
}

QString ValorDoCabecalho(ValorCabecalho v, const CabecalhoPagina& c, qint64 numero)
{
    switch (v) {
    case ValorCabecalho::Contribuinte:
        return c.contribuinte;
    case ValorCabecalho::InscricaoEstadual:
        return c.inscricaoEstadual;
    case ValorCabecalho::CNPJ:
        return c.cnpj;
    case ValorCabecalho::Periodo:
        return c.periodo;
    case ValorCabecalho::NumeroPagina:
        return u" "_s + QString::number(numero);
    }
    return {};
}

} // namespace

int MeiasPaginasLivro(const LayoutLivro& layout, int linhas)
{
    // A period without movement still has its sheet: heading, folio and frame.
    if (linhas <= 0)
        return 2;
    return 2 * Folhas(layout, linhas) + (TotaisNaFolhaSeguinte(layout, linhas) ? 2 : 0);
}

void DesenhaTotaisLivro(CanvasRelatorio& canvas, const QList<PosicaoTotal>& posicoes, double y,
                        const QList<qint64>& totais)
{
    for (const PosicaoTotal& p : posicoes) {
        QString texto = p.rotulo;
        if (p.total > 0) {
            // Totals are numbered from 1, the list from 0; a number beyond the list counts as zero
            // and is skipped.
            const qint64 valor = p.total <= totais.size() ? totais[p.total - 1] : 0;
            if (valor == 0)
                continue;
            texto = TextoCentavos(valor);
        }
        // Right alignment counts one millimetre per character: a text of 8 characters ending at
        // 100 starts at 92.
        Texto(canvas, p.terminaEm ? p.x - texto.size() : p.x, y + p.dy, texto);
    }
}

void DesenhaMeiaPagina(CanvasRelatorio& canvas, const LayoutLivro& layout,
                       const FonteLinhasLivro& fonte, const CabecalhoPagina& cabecalho,
                       const QList<qint64>& totais, qint64 primeiraPagina, int pagina)
{
    const bool esquerda = pagina % 2 == 1;
    const MeiaPaginaLayout& m = esquerda ? layout.esquerda : layout.direita;
    const int linhas = fonte.linhas();
    const int total = MeiasPaginasLivro(layout, linhas);

    canvas.fonte(u"Arial"_s, 7);
    for (const RetanguloLayout& r : m.faixa)
        canvas.retangulo(r.x1, r.y1, r.x2, r.y2);
    if (!layout.titulo.isEmpty()) {
        canvas.tamanho(TamanhoTitulo);
        Texto(canvas, (MolduraEsquerda + BordaDireita - canvas.largura(layout.titulo)) / 2, 9,
              layout.titulo);
    }
    for (const TextoLayout& t : m.textos) {
        canvas.tamanho(t.tamanho);
        Texto(canvas, t.x, t.y, t.texto);
    }
    // The title and fixed texts changed the size; the header values and line fields, which
    // CabeNaMoldura measures, need 7 again.
    canvas.tamanho(7);
    // Integer division gives both halves one folio: from a first page of 10, pages 3 and 4 both
    // show 11.
    const qint64 numero = primeiraPagina + (pagina - 1) / 2;
    for (const CabecalhoLayout& c : m.cabecalho)
        Texto(canvas, c.x, c.y, ValorDoCabecalho(c.valor, cabecalho, numero));
    if (total <= 0)
        return;

    // On the further pair for totals no line is left: with 70 lines at 35 a sheet, page 5 is sheet
    // 3, where primeira and fim are both 70. The loop does not run, y stays at primeiraLinha and
    // the totals start there.
    const int folha = (pagina + 1) / 2;
    const int primeira = (folha - 1) * layout.linhasPorFolha;
    const int fim = std::min(linhas, folha * layout.linhasPorFolha);
    double y = layout.primeiraLinha;
    for (int i = primeira; i < fim; ++i, y += layout.passo)
        for (const CampoLayout& c : m.campos) {
            const QString texto = fonte.campo(i, c.campo);
            if (texto.isEmpty())
                continue;
            const double x = c.alinha == CampoLayout::Alinha::Direita ? c.x - texto.size() : c.x;
            const QString cortado = c.corte > 0 ? texto.left(c.corte) : texto;
            Texto(canvas, x, y,
                  layout.cortaNaMoldura ? CabeNaMoldura(canvas, x, cortado) : cortado);
        }
    const bool ultima = pagina == total;
    if (ultima && m.totais)
        DesenhaTotaisLivro(canvas, layout.totais, y, totais);
    if (esquerda && pagina == total - 1)
        DesenhaTotaisLivro(canvas, layout.totaisEsquerda, y, totais);
    if (ultima)
        for (const CaixaLayout& c : m.caixas)
            canvas.retangulo(c.x1, y, c.x2, y + layout.alturaCaixas);
    // Drawn after the lines because the frame and column rules end at y, which a short last sheet
    // leaves higher up.
    canvas.retangulo(MolduraEsquerda, 15, BordaDireita, y);
    for (const RegraLayout& r : m.regras)
        canvas.retangulo(r.x, r.yTopo, r.x, y);
}
