#include "PaginaApuracao.h"

#include "core/relatorio/CanvasRelatorio.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The sheet's frame and rules, corner to corner.
const RetanguloLayout Quadro[] = {
    {8, 15, 280, 175},    {8, 105, 280, 125},   {8, 195, 280, 195},   {8, 40, 280, 55},
    {8, 131, 280, 131},   {99, 40, 99, 125},    {122, 45, 122, 105},  {148, 40, 148, 125},
    {180, 45, 180, 125},  {211, 45, 211, 125},  {253, 45, 253, 125},  {99, 131, 99, 195},
    {122, 131, 122, 175}, {148, 131, 148, 195}, {180, 131, 180, 195}, {211, 131, 211, 195},
    {253, 131, 253, 195}, {28, 175, 28, 195},   {28, 105, 28, 125},   {8, 15, 8, 195},
    {280, 15, 280, 195},  {99, 45, 280, 45}};

// The texts of every sheet, then those of the lines of totals, which only the sheet of the
// totals prints. The heading band names the entries' tax "CREDITADO"; the exits' band under
// "REGISTRO DE SAÍDAS" heads their tax column "IMPOSTO DEBITADO", as the official model does.
const TextoLayout Fixos[] = {{90, 16, u"REGISTRO DE ENTRADAS"_s},
                             {130, 127, u"REGISTRO DE SAÍDAS"_s},
                             {183, 127, u"IMPOSTO DEBITADO"_s},
                             {9, 22, u"CONTRIBUINTE:"_s},
                             {9, 27, u"INSC. EST.:"_s},
                             {9, 32, u"FOLHA:"_s},
                             {81, 27, u"CNPJ:"_s},
                             {81, 32, u"MÊS OU PERÍODO/ANO:"_s},
                             {115, 41, u"CODIFICAÇÃO"_s},
                             {12, 52, u"VALOR CONT."_s},
                             {107, 52, u"CONT."_s},
                             {130, 52, u"FISCAL"_s},
                             {160, 52, u"BC/VO"_s},
                             {190, 48, u"IMPOSTO"_s},
                             {188, 52, u"CREDITADO"_s},
                             {214, 52, u"ISENTAS OU NÃO TRIBUTADAS"_s},
                             {261, 52, u"OUTRAS"_s}};
const TextoLayout FixosDosTotais[] = {{10, 106, u"SUBTOTAIS"_s},
                                      {10, 110, u"ENTRADAS"_s},
                                      {30, 106, u"DO ESTADO:"_s},
                                      {30, 110, u"DE OUTROS ESTADOS:"_s},
                                      {30, 114, u"TOTAIS:"_s},
                                      {10, 176, u"SUBTOTAIS"_s},
                                      {10, 180, u"SAÍDAS"_s},
                                      {30, 176, u"DO ESTADO:"_s},
                                      {30, 180, u"DE OUTROS ESTADOS:"_s},
                                      {30, 184, u"TOTAIS:"_s}};

// The cells of a line and of a line of totals, by the x where their text ends.
constexpr double FimValor = 90, XCfop = 130, FimBase = 175, FimImposto = 206, FimIsentas = 248,
                 FimOutras = 276;

// A line of totals: its group, its height and where its value ends.
struct LinhaTotais {
    GrupoApuracao grupo;
    double y, fimValor;
};
const LinhaTotais Totais[] = {{EntradasDoEstado, 106, 88},    {EntradasOutrosEstados, 110, 92},
                              {TotalEntradas, 114, 92},       {SaidasDoEstado, 176, 88},
                              {SaidasOutrosEstados, 180, 92}, {TotalSaidas, 184, 92}};

// One millimetre per character: the text ends at x.
void TerminaEm(CanvasRelatorio& c, double x, double y, const QString& texto, int corte = 0)
{
    if (texto.isEmpty())
        return;
    c.imprimeEm(x - texto.size(), y, corte > 0 ? texto.left(corte) : texto);
}

void DesenhaLinha(CanvasRelatorio& c, const LinhaLivroApuracao& l, double y)
{
    if (!l.entrada() && !l.saida())
        return;
    if (l.comValor)
        TerminaEm(c, FimValor, y, TextoCentavos(l.valor), l.entrada() ? 18 : 43);
    if (!l.cfop.isEmpty())
        c.imprimeEm(XCfop, y, l.cfop);
    if (l.tributada) {
        TerminaEm(c, FimBase, y, TextoCentavos(l.base));
        TerminaEm(c, FimImposto, y, TextoCentavos(l.imposto));
    }
    // A code-1 line's exempt part (what its reduced base leaves untaxed) and other part, as the
    // totals hold them.
    if (l.indicadorBase == u"2"_s || (l.tributada && l.isentas != 0))
        TerminaEm(c, FimIsentas, y, TextoCentavos(l.isentas));
    if (l.indicadorBase == u"3"_s || (l.tributada && l.outras != 0))
        TerminaEm(c, FimOutras, y, TextoCentavos(l.outras));
}

void DesenhaTotais(CanvasRelatorio& c, const ApuracaoLivro& livro)
{
    for (const TextoLayout& t : FixosDosTotais)
        c.imprimeEm(t.x, t.y, t.texto);
    for (const LinhaTotais& t : Totais) {
        const TotalApuracao& v = livro.totais[t.grupo];
        TerminaEm(c, t.fimValor, t.y, TextoCentavos(v.valor));
        TerminaEm(c, FimBase, t.y, TextoCentavos(v.base));
        TerminaEm(c, FimImposto, t.y, TextoCentavos(v.imposto));
        TerminaEm(c, FimIsentas, t.y, TextoCentavos(v.isentas));
        TerminaEm(c, FimOutras, t.y, TextoCentavos(v.outras));
    }
}

} // namespace

ImpressaoApuracao::ImpressaoApuracao(ApuracaoLivro livro, CabecalhoPagina cabecalho,
                                     qint64 primeiraPagina)
    : livro_(std::move(livro)), cabecalho_(std::move(cabecalho)), primeira_(primeiraPagina)
{
    for (qsizetype i = 0; i < livro_.linhas.size(); ++i) {
        const LinhaLivroApuracao& l = livro_.linhas[i];
        if (l.entrada())
            entradas_.push_back(i);
        else if (l.saida())
            saidas_.push_back(i);
    }
    // Each half by CFOP, in the book's order within one: a CFOP's lines run together, those of
    // the state before those of other states, as the lines of totals read. A year's lines hold
    // few CFOPs: the lines are gathered by CFOP, the CFOPs put in order and their lines laid out
    // one CFOP after the other, without comparing the lines' texts.
    for (std::vector<qsizetype>* metade : {&entradas_, &saidas_}) {
        std::vector<std::pair<QString, std::vector<qsizetype>>> grupos;
        QHash<QString, size_t> grupo;
        size_t ultimo = 0;
        for (const qsizetype i : *metade) {
            const QString& cfop = livro_.linhas[i].cfop;
            if (grupos.empty() || grupos[ultimo].first != cfop) {
                const auto it = grupo.constFind(cfop);
                if (it != grupo.cend())
                    ultimo = *it;
                else {
                    ultimo = grupos.size();
                    grupo.insert(cfop, ultimo);
                    grupos.push_back({cfop, {}});
                }
            }
            grupos[ultimo].second.push_back(i);
        }
        std::sort(grupos.begin(), grupos.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        metade->clear();
        for (const auto& [cfop, linhas] : grupos)
            metade->insert(metade->end(), linhas.begin(), linhas.end());
    }
}

int ImpressaoApuracao::totalPaginas() const
{
    const int n = int(std::max(entradas_.size(), saidas_.size()));
    return std::max(1, (n + LinhasPorPagina - 1) / LinhasPorPagina);
}

void ImpressaoApuracao::desenhaPagina(CanvasRelatorio& c, int pagina, Destino) const
{
    const DefinicaoLivroApuracao& d = *livro_.definicao;
    for (const RetanguloLayout& r : Quadro)
        c.retangulo(r.x1, r.y1, r.x2, r.y2);
    c.fonte(u"Arial"_s, 14);
    c.imprimeEm(80, 9, d.titulo);
    c.tamanho(7);
    for (const TextoLayout& t : Fixos)
        c.imprimeEm(t.x, t.y, t.texto);
    c.imprimeEm(165, 41, d.valoresFiscais);
    c.imprimeEm(29, 22, cabecalho_.contribuinte);
    c.imprimeEm(24, 27, cabecalho_.inscricaoEstadual);
    c.imprimeEm(89, 27, cabecalho_.cnpj);
    c.imprimeEm(110, 32, cabecalho_.periodo);
    c.imprimeEm(19, 32, u" "_s + QString::number(folha(pagina)));

    const size_t primeira = size_t(pagina - 1) * LinhasPorPagina;
    for (const auto& [metade, y] : {std::pair{&entradas_, 56}, {&saidas_, 136}})
        for (size_t i = primeira, k = 0; i < metade->size() && k < LinhasPorPagina; ++i, ++k)
            DesenhaLinha(c, livro_.linhas[(*metade)[i]], y + 4 * double(k));
    if (!livro_.linhas.isEmpty() && pagina == totalPaginas())
        DesenhaTotais(c, livro_);
}

QString ImpressaoApuracao::titulo() const
{
    return u"Apuração %1"_s.arg(livro_.definicao->modelo);
}
