/*
 * Lays out and draws the printed register, a page at a time. PlanoRegSimplificado splits the rows
 * into list pages, and the constructor derives the sheet count from that plan and sums the months;
 * drawing changes none of these. desenhaPagina draws a term on the first and last page and, on the
 * others, the frame by box and then the rows and total by emitir. DadosTermoRegSimplificado reads
 * the terms' data beforehand, so the model is given no database connection.
 */
#include "ModeloRegSimplificado.h"

#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/CanvasRelatorio.h"
#include "core/relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

namespace {

const QString Arial = u"Arial"_s;
const QString Tahoma = u"Tahoma"_s;

QString NomeCortado(const QString& nome)
{
    return nome.size() > 54 ? nome.left(54) + u"..."_s : nome;
}

} // namespace

// With porMes only the month number is compared, so the rows must come in date order and within
// one year. Sixty rows of January and ten of March give [0, 54), [54, 60) and [60, 70), the last
// two marked as last of their month; February gets no page. No rows give an empty plan.
QVector<PaginaReg> PlanoRegSimplificado(const LinhasRegSimplificado& linhas, bool porMes)
{
    QVector<PaginaReg> plano;
    int inicio = 0;
    while (inicio < linhas.size()) {
        // The block of rows that pages together: the whole book, or one month.
        int fimBloco = int(linhas.size());
        const int mes = porMes ? linhas[inicio].data.month() : 0;
        if (porMes) {
            fimBloco = inicio;
            while (fimBloco < linhas.size() && linhas[fimBloco].data.month() == mes)
                ++fimBloco;
        }
        for (int primeira = inicio; primeira < fimBloco; primeira += LinhasPorPaginaReg) {
            const int fim = std::min(primeira + LinhasPorPaginaReg, fimBloco);
            plano.append({mes, primeira, fim, fim == fimBloco});
        }
        inicio = fimBloco;
    }
    return plano;
}

DadosTermo DadosTermoRegSimplificado(QSqlDatabase db, int empresa,
                                     const DefinicaoRegSimplificado& definicao,
                                     const LivroRegSimplificado& livro)
{
    DadosTermo termo = LeDadosTermo(db, empresa, false);
    termo.livro = livro.numero;
    const std::optional<QString> endereco =
        EnderecoEstabelecimentoReg(db, empresa, livro.chaveEstabelecimento);
    termo.endereco = endereco.value_or(QString());
    // The annual book sets its registration whether or not an address was found; the other takes
    // the establishment's text only along with an address.
    if (definicao.anual)
        termo.inscricao = LeEmpresaReg(db, empresa).inscricaoEstadual;
    else if (endereco)
        termo.inscricao = livro.estabelecimento;
    termo.periodoInicial = TextoDataLivro(livro.inicioTermos);
    termo.periodoFinal = TextoDataLivro(livro.fim);
    termo.dataAbertura = livro.inicioTermos;
    termo.dataEncerramento = livro.fim;
    return termo;
}

// plano_ is built from livro_ after the move, which works because definicao_ and livro_ are
// declared before it. Thirteen totals let months 1 to 12 index directly.
ModeloRegSimplificado::ModeloRegSimplificado(DefinicaoRegSimplificado definicao,
                                             LivroRegSimplificado livro, DadosTermo termo)
    : definicao_(definicao), livro_(std::move(livro)), termo_(std::move(termo)),
      plano_(PlanoRegSimplificado(livro_.linhas, definicao_.anual)), totaisMes_(13, 0)
{
    // The two terms count as sheets: 120 rows of a month book fill 3 list pages and give 5.
    termo_.folhas = totalPaginas();
    for (const LinhaRegSimplificado& l : livro_.linhas)
        totaisMes_[l.data.month()] += l.centavos;
}

void ModeloRegSimplificado::desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino) const
{
    if (pagina <= 1 || pagina >= totalPaginas()) {
        DesenhaTermo(canvas, termo_,
                     TermoRegistroSimplificado(pagina <= 1, definicao_.saidas(),
                                               definicao_.periodoNoParagrafo(),
                                               definicao_.enderecoEncerramento10()));
        return;
    }
    // Page 1 is the opening term, so page 2 shows plano_[0].
    const PaginaReg& p = plano_[pagina - 2];
    box(canvas, pagina, p);
    emitir(canvas, p);
}

void ModeloRegSimplificado::BoxTotal(CanvasRelatorio& c, int pagina) const
{
    box(c, pagina, {}, false);
}

void ModeloRegSimplificado::box(CanvasRelatorio& c, int pagina, const PaginaReg& p,
                                bool comTotal) const
{
    c.fonte(Arial, 8);
    c.imprimeDireita(192, 12, u"FOLHA: %1/%2"_s.arg(pagina).arg(totalPaginas()));
    c.retangulo(15, 10, 195, 45);
    c.retangulo(15, 10, 195, 20);
    c.retangulo(15, 45, 195, 50);
    for (const double x : {15, 33, 51, 65, 127, 173})
        c.retangulo(x, 45, x, 269);
    // These two lines run on to 274 to form the sides of the total's cell; without it they stop at
    // the list's lower rule.
    for (const double x : {150, 195})
        c.retangulo(x, 45, x, comTotal ? 274 : 269);
    if (comTotal)
        c.retangulo(150, 274, 195, 274);
    c.fonte(Arial, 15);
    c.imprimeEm(60, 13, definicao_.nomeLivro());
    if (definicao_.anual && comTotal)
        c.imprimeEm(95, 23, NomeMes(p.mes));
    c.retangulo(15, 269, 195, 269);

    c.fonte(Arial, 10);
    c.imprimeEm(17, 30, u"Empresa: "_s);
    c.imprimeEm(33, 30, NomeCortado(termo_.empresa));
    c.imprimeEm(140, 30, u"CNPJ: "_s);
    c.imprimeEm(153, 30, termo_.cnpj);
    c.imprimeEm(17, 38, u"Estabelecimento: "_s);
    // The annual book names the company's state registration; the month book the
    // establishment chosen.
    c.imprimeEm(47, 38, definicao_.anual && comTotal ? termo_.inscricao : livro_.estabelecimento);
    c.imprimeEm(140, 38, u"Período: "_s);
    c.imprimeEm(153, 38, TextoPeriodoReg(livro_.inicioTermos, livro_.fim));
    const QList<std::pair<double, QString>> titulos{
        {20, u"Data"_s},  {36, u"Nº Doc."_s}, {54, u"Série"_s}, {90, definicao_.pessoa()},
        {134, u"CFOP"_s}, {157, u"Valor"_s},  {180, u"Obs"_s}};
    for (const auto& [x, titulo] : titulos)
        c.imprimeEm(x, 46, titulo);
    if (comTotal)
        c.imprimeEm(151, 270, u"Valor Total:"_s);
}

void ModeloRegSimplificado::emitir(CanvasRelatorio& c, const PaginaReg& p) const
{
    c.fonte(Tahoma, 7);
    for (int i = p.primeira; i < p.fim; ++i) {
        const QStringList celulas = CelulasRegSimplificado(livro_.linhas[i]);
        // Row 54 of a page lands at 52 + 4 * 53 = 264, just above the rule at 269, so the row
        // spacing and LinhasPorPaginaReg must change together.
        const double y = 52 + 4 * (i - p.primeira);
        c.imprimeEm(18, y, celulas[0]);
        c.imprimeEm(36, y, celulas[1]);
        c.imprimeEm(54, y, celulas[2]);
        c.imprimeEm(66, y, celulas[3].left(38));
        c.imprimeEm(136, y, celulas[4]);
        c.imprimeDireita(172, y, celulas[5]);
        c.imprimeEm(174, y, celulas[6]);
    }
    // p.mes indexes totaisMes_ only in the annual book, whose plan was made by month; in the month
    // book it is 0.
    if (!definicao_.anual)
        c.imprimeDireita(188, 271, TextoTotalPagina(livro_.total));
    else if (p.ultimaDoMes)
        c.imprimeDireita(188, 271, TextoTotalPagina(totaisMes_[p.mes]));
}
