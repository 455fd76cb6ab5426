#pragma once

#include <QList>
#include <QString>

class CanvasRelatorio;

// The page of a fiscal book as data: fixed texts and rules, the header values, the fields of a
// line with their x, alignment and cut, the column rules that run down to the last line, and
// the total boxes of the last page. One interpreter draws every book's pages from it, in
// millimetres from the top-left corner of a landscape A4 sheet, in Arial.

// A fixed text, its top-left corner at (x, y).
struct TextoLayout {
    double x, y;
    QString texto;
    double tamanho = 7;
};

// An outline rectangle between two corners; zero width or height is a straight rule.
struct RetanguloLayout {
    double x1, y1, x2, y2;
};

// What the page's header shows beside its fixed texts.
enum class ValorCabecalho { Contribuinte, InscricaoEstadual, CNPJ, Periodo, NumeroPagina };

struct CabecalhoLayout {
    double x, y;
    ValorCabecalho valor;
};

// A field of a line: the source's field number, placed from x (left) or ending at x, counting one
// millimetre per character (the position taken from the whole text, then cut to `corte`
// characters when corte > 0).
struct CampoLayout {
    enum class Alinha { Esquerda, Direita };
    double x;
    int campo;
    Alinha alinha = Alinha::Esquerda;
    int corte = 0;
};

// A column rule from yTopo down to the height below the last line.
struct RegraLayout {
    double x, yTopo;
};

// A box of the totals on the last page, from the height below the last line down the layout's
// alturaCaixas.
struct CaixaLayout {
    double x1, x2;
};

struct MeiaPaginaLayout {
    QList<RetanguloLayout> faixa; // the heading band and its rules
    QList<TextoLayout> textos;    // title parts, subtitle, headings
    QList<CabecalhoLayout> cabecalho;
    QList<CampoLayout> campos;
    QList<RegraLayout> regras;
    QList<CaixaLayout> caixas; // drawn on the last page only
    bool totais = false;       // the totals block under the last line of the last page
};

// A total's place in the totals block: the total's number (from 1) or 0 for a label, drawn from
// x or ending at x, dy below the block's top.
struct PosicaoTotal {
    int total;
    QString rotulo;
    double x;
    double dy = 0;
    bool terminaEm = false;
};

struct LayoutLivro {
    // The book's title, whole and centred in the frame at the top of every half-page.
    QString titulo;
    MeiaPaginaLayout esquerda, direita;
    QList<PosicaoTotal> totais;
    // The totals drawn under the last line of the left half's last page (its columns' totals).
    QList<PosicaoTotal> totaisEsquerda;
    // How far the totals reach below the last line; a block that would pass the sheet's foot
    // (210 mm) goes on a further pair of half-pages.
    double alturaTotais = 12;
    double alturaCaixas = 12;
    int linhasPorFolha = 35;
    double primeiraLinha = 56;
    double passo = 4;
    // A line's field is cut at the frame's right edge; the older registers print it whole.
    bool cortaNaMoldura = true;
};

// The sheet's height: the totals block must end above it.
constexpr double AlturaFolhaPaisagem = 210;

// The values of a page's header.
struct CabecalhoPagina {
    QString contribuinte, inscricaoEstadual, cnpj, periodo;
};

// The lines a book's pages print: line i (from 0) and field f as text.
class FonteLinhasLivro {
public:
    virtual ~FonteLinhasLivro() = default;
    virtual int linhas() const = 0;
    virtual QString campo(int linha, int campo) const = 0;
};

// The half-pages of a book of n lines: two a sheet, and a further pair when the totals do not
// fit under the last sheet's lines. A book without lines has its one sheet.
int MeiasPaginasLivro(const LayoutLivro& layout, int linhas);

// Draws the totals block at height y: a total of zero draws nothing.
void DesenhaTotaisLivro(CanvasRelatorio& canvas, const QList<PosicaoTotal>& posicoes, double y,
                        const QList<qint64>& totais);

// Draws half-page p (from 1; odd pages are the left halves) of the book. The folio shown counts
// sheets: both halves of sheet n show primeiraPagina + n - 1.
void DesenhaMeiaPagina(CanvasRelatorio& canvas, const LayoutLivro& layout,
                       const FonteLinhasLivro& fonte, const CabecalhoPagina& cabecalho,
                       const QList<qint64>& totais, qint64 primeiraPagina, int pagina);
