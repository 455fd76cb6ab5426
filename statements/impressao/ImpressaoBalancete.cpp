#include "ImpressaoBalancete.h"

#include "HtmlBalancete.h"
#include "core/relatorio/TextoRelatorio.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int LinhasPorPagina = 56;
// The pages are counted 55 rows each, though a page holds 56: a list of 56 rows (or of 111,
// 112...) ends with a page of its totals alone.
constexpr int LinhasPorContagem = 55;

// The account's code and name stand whole in their columns; the amounts end at their x.
struct Colunas {
    ColunaTexto conta, descricao;
    double debito, credito, debitoAnt, creditoAnt, total;
    double totDebAnt, totCredAnt;
};
constexpr Colunas Completo{{15, 29, 28, true}, {29, 100, 30}, 115, 132, 162, 192, 95, 160, 190};
constexpr Colunas Incompleto{{15, 40, 39, true}, {40, 131, 42}, 160, 193, 0, 0, 130, 0, 0};

} // namespace

ModeloBalancete::ModeloBalancete(const ProgramaDemonstracoes& programa, Balancete balancete,
                                 QString empresa, QString periodo, QDate emissao)
    : programa_(programa), balancete_(std::move(balancete)), empresa_(std::move(empresa)),
      periodo_(std::move(periodo)), emissao_(emissao)
{
    for (const LinhaBalancete& l : balancete_.linhas)
        completo_ = completo_ || l.anterior != 0;
    plano_.linhas = balancete_.linhas.size();
    plano_.porPagina = LinhasPorPagina;
}

int ModeloBalancete::totalPaginas() const
{
    const int linhas = plano_.linhas;
    return std::max(1, (linhas + LinhasPorContagem - 1) / LinhasPorContagem);
}

QString ModeloBalancete::titulo() const
{
    return u"Balancete"_s;
}

void ModeloBalancete::moldura(CanvasRelatorio& c, int pagina, bool completo) const
{
    if (completo) {
        c.retangulo(15, 17, 195, 37);
        c.retangulo(15, 37, 195, 42);
        c.retangulo(15, 37, 15, 269);
        c.retangulo(29, 37, 100, 269);
        c.retangulo(117, 37, 165, 274);
        c.retangulo(135, 37, 195, 269);
        c.retangulo(15, 269, 195, 274);
        c.retangulo(100, 269, 117, 274);
        c.retangulo(100, 269, 135, 274);
    } else {
        c.retangulo(15, 17, 195, 37);
        c.retangulo(15, 37, 195, 42);
        c.retangulo(15, 37, 40, 269);
        c.retangulo(40, 37, 131, 269);
        c.retangulo(131, 37, 162, 269);
        c.retangulo(162, 37, 195, 269);
        c.retangulo(15, 269, 131, 274);
        c.retangulo(131, 269, 162, 274);
        c.retangulo(162, 269, 195, 274);
    }
    c.fonte(u"Tahoma"_s, 14);
    c.negrito(false);
    ImprimeAteMargem(c, 20, 20, empresa_);
    c.tamanho(8);
    c.imprimeEm(20, 28, u"BALANCETE"_s);
    const double segunda = 28 + c.alturaLinha();
    c.imprimeEm(20, segunda, u"DATA DO BALANCETE: "_s + periodo_);
    c.imprimeDireita(192, 28, u"DATA DE EMISSÃO: "_s + TextoDataLivro(emissao_));
    c.imprimeDireita(192, segunda, u"PÁGINA: %1/%2"_s.arg(pagina).arg(totalPaginas()));
    if (completo) {
        const QString ano = QString::number(balancete_.data.year() - 1);
        c.imprimeEm(19, 38, u"Conta"_s);
        c.imprimeEm(54, 38, u"Descrição da conta"_s);
        c.imprimeEm(105, 38, u"Débito"_s);
        c.imprimeEm(121, 38, u"Crédito"_s);
        c.imprimeEm(138, 38, u"Débito 31/12/"_s + ano);
        c.imprimeEm(167, 38, u"Crédito 31/12/"_s + ano);
    } else {
        c.imprimeEm(24, 38, u"Conta"_s);
        c.imprimeEm(72, 38, u"Descrição da conta"_s);
        c.imprimeEm(143, 38, u"Débito"_s);
        c.imprimeEm(175, 38, u"Crédito"_s);
    }
}

void ModeloBalancete::desenhaPagina(CanvasRelatorio& c, int pagina, Destino destino) const
{
    const bool completo =
        completo_ || (destino == Destino::Papel && programa_.balanceteSempreCompleto);
    moldura(c, pagina, completo);
    const Colunas& k = completo ? Completo : Incompleto;
    c.fonte(u"Tahoma"_s, 7);
    for (int i = plano_.primeira(pagina); i < plano_.fim(pagina); ++i) {
        const LinhaBalancete& l = balancete_.linhas[i];
        const double y = 45 + 4 * (i - plano_.primeira(pagina));
        const QStringList cel = l.celulas();
        ImprimeNaColuna(c, k.conta, y, l.conta);
        ImprimeNaColuna(c, k.descricao, y, l.descricao);
        c.imprimeDireita(k.debito, y, cel[0]);
        c.imprimeDireita(k.credito, y, cel[1]);
        if (completo) {
            c.imprimeDireita(k.debitoAnt, y, cel[2]);
            c.imprimeDireita(k.creditoAnt, y, cel[3]);
        }
    }
    c.imprimeDireita(k.total, 270, u"TOTAL"_s);
    if (pagina != totalPaginas())
        return;
    c.imprimeDireita(k.debito, 270, TextoValorBalancete(balancete_.debito));
    c.imprimeDireita(k.credito, 270, TextoValorBalancete(balancete_.credito));
    if (completo) {
        c.imprimeDireita(k.totDebAnt, 270, TextoValorBalancete(balancete_.debitoAnterior));
        c.imprimeDireita(k.totCredAnt, 270, TextoValorBalancete(balancete_.creditoAnterior));
    }
}

QString ModeloBalancete::html() const
{
    return HtmlBalancete(programa_, balancete_, empresa_, periodo_, completo_, plano_,
                         totalPaginas());
}
