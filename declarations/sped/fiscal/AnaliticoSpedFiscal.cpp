#include "AnaliticoSpedFiscal.h"

#include "core/numeros/Dinheiro.h"
#include "invoices/modelo/PartesDaNota.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

std::optional<qint64> CentavosSped(double valor)
{
    if (!std::isfinite(valor))
        return std::nullopt;
    // Away from a half cent the double and its decimal of 15 digits round alike: the exact
    // reading is needed only near a half (the common amounts of two decimals never are).
    const double cem = valor * 100.0;
    if (std::fabs(valor) < 1e9 && std::fabs(std::fabs(cem - std::trunc(cem)) - 0.5) > 1e-3)
        return std::llround(cem);
    return CentavosDoDecimal(valor);
}

bool ETributo(const TributoDocumentoSped& t, const char* tributo)
{
    // The taxes' names are a few Latin letters: compared letter by letter, asked on every row.
    const QChar* letra = t.tributo.constData();
    const qsizetype letras = t.tributo.size();
    qsizetype i = 0;
    for (; i < letras && tributo[i] != 0; ++i)
        if (letra[i].unicode() != static_cast<unsigned char>(tributo[i]))
            return false;
    return i == letras && tributo[i] == 0;
}

DocumentoArquivo DocumentoDoArquivo(const DocumentoSped& d)
{
    return {d.especie, d.serie.trimmed(), d.nrDoc.trimmed(), d.dtEmissao};
}

QList<GrupoAnaliticoSped> GruposAnaliticos(const DocumentoSped& d, const FiltroTributoSped& filtro,
                                           const QString& registro, EscritorArquivo& e)
{
    QList<GrupoAnaliticoSped> grupos;
    for (const TributoDocumentoSped& t : d.tributos) {
        if (!filtro(t))
            continue;
        const std::optional<qint64> bruto = CentavosSped(t.base),
                                    base = CentavosSped(t.base - t.reducao),
                                    reducao = CentavosSped(t.reducao),
                                    valor = CentavosSped(t.valor),
                                    final = CentavosSped(t.valorFinal),
                                    baseST = CentavosSped(t.baseIcmsST);
        if (!bruto || !base || !reducao || !valor || !final || !baseST ||
            !std::isfinite(t.aliquota)) {
            e.falha(registro, u"VL_BC_ICMS"_s, t.produto, u"tributo com valor vazio"_s,
                    DocumentoDoArquivo(d));
            return {};
        }
        auto g = std::find_if(grupos.begin(), grupos.end(), [&t](const GrupoAnaliticoSped& g) {
            return g.cst == t.cst && g.cfop == t.cfop && g.aliquota == t.aliquota;
        });
        if (g == grupos.end()) {
            GrupoAnaliticoSped novo;
            novo.cst = t.cst;
            novo.cfop = t.cfop;
            novo.aliquota = t.aliquota;
            grupos.append(novo);
            g = grupos.end() - 1;
        }
        const bool tributada = t.indicadorBase == u"1"_s;
        if (tributada) {
            g->base += *base;
            g->icms += *valor;
        }
        g->bruto += *bruto;
        g->reducao += *reducao;
        g->baseST += *baseST;
        g->icmsST += CentavosSped(t.vICMSST).value_or(0);
        g->valorFinal += *final;
        if (t.item >= 0 && !g->itens.contains(t.item))
            g->itens << t.item;
    }
    std::sort(grupos.begin(), grupos.end(),
              [](const GrupoAnaliticoSped& a, const GrupoAnaliticoSped& b) {
                  return std::tie(a.cst, a.cfop, a.aliquota) < std::tie(b.cst, b.cfop, b.aliquota);
              });
    return grupos;
}

namespace {

// The exact sum of the items' goods (quantity × price), as the split sums them: an item without
// its quantity or its price counts none.
__int128 MercadoriasSped(const DocumentoSped& d)
{
    __int128 total = 0;
    for (const ItemDocumentoSped& i : d.itens)
        if (!std::isnan(i.quantidade) && !std::isnan(i.preco))
            total += ProdutoExato(i.quantidade, i.preco);
    return total;
}

} // namespace

std::shared_ptr<PartesDaNota> PartesDoDocumento(const DocumentoSped& d)
{
    return d.partes ? d.partes : std::make_shared<PartesDaNota>(FormaPartesDoDocumento(d));
}

PartesDaNota FormaPartesDoDocumento(const DocumentoSped& d)
{
    PartesDaNota partes;
    const auto medida = [](double v) {
        return std::isnan(v) ? std::nullopt : std::optional<double>(v);
    };
    for (const ItemDocumentoSped& i : d.itens)
        partes.item(i.produto, i.semLinha ? std::nullopt : std::optional<qint64>(i.linha),
                    medida(i.quantidade), medida(i.preco),
                    {CentavosSped(i.desconto).value_or(0), CentavosSped(i.frete).value_or(0),
                     CentavosSped(i.despesas).value_or(0), CentavosSped(i.seguro).value_or(0)});
    for (const TributoDocumentoSped& t : d.tributos)
        partes.tributo(t.produto, t.tributo, t.linha, CentavosSped(t.base).value_or(0),
                       ETributo(t, "IPI") ? CentavosSped(t.valor).value_or(0) : 0, t.cfop,
                       CentavosSped(t.vICMSST).value_or(0), CentavosSped(t.valorFinal),
                       t.linhaDoItem);
    // Each item's own ICMS-ST, as its lines carry it: the rows' shared again to the header's.
    partes.substituicaoDoCabecalho(CentavosSped(d.icmsST));
    return partes;
}

std::vector<qint64> PartesDosItensSped(const DocumentoSped& d, qint64 valor)
{
    if (MercadoriasSped(d) == 0)
        return {};
    return PartesDoDocumento(d)->partes(valor);
}

bool ReparteOperacao(QList<GrupoAnaliticoSped>& grupos, const DocumentoSped& d,
                     const QString& registro, EscritorArquivo& e)
{
    if (grupos.isEmpty())
        return true;
    const std::optional<qint64> valor =
        d.valorLancamento ? CentavosSped(*d.valorLancamento) : std::nullopt;
    if (!valor) {
        e.falha(registro, u"VL_OPR"_s, QString::number(d.cdDoc),
                d.valorLancamento ? u"lançamento contábil sem valor"_s
                                  : u"nota sem lançamento contábil"_s,
                DocumentoDoArquivo(d));
        return false;
    }
    // A document stored without items (a transport document typed with its tax rows alone):
    // the groups share its value by their rows' final values, or by their bases where those
    // are all zero.
    if (d.itens.isEmpty()) {
        std::vector<__int128> pesos;
        for (const GrupoAnaliticoSped& g : grupos)
            pesos.push_back(g.valorFinal);
        if (std::all_of(pesos.begin(), pesos.end(), [](__int128 p) { return p == 0; })) {
            pesos.clear();
            for (const GrupoAnaliticoSped& g : grupos)
                pesos.push_back(g.bruto);
        }
        if (std::all_of(pesos.begin(), pesos.end(), [](__int128 p) { return p == 0; }))
            pesos.front() = 1;
        const std::vector<qint64> partes = CentavosRepartidos(*valor, pesos, {});
        for (qsizetype k = 0; k < grupos.size(); ++k)
            grupos[k].operacao = partes[size_t(k)];
        return true;
    }
    if (MercadoriasSped(d) == 0) {
        e.falha(registro, u"VL_OPR"_s, QString::number(d.cdDoc),
                u"total das mercadorias igual a zero"_s, DocumentoDoArquivo(d));
        return false;
    }
    // One group takes the whole value: the items' parts add up to it to the cent.
    if (grupos.size() == 1) {
        grupos.first().operacao = *valor;
        return true;
    }
    const std::vector<qint64> partes = PartesDosItensSped(d, *valor);
    // Each item's part goes to the first group of its rows; an item without a row of the
    // register (an IPI-only item) to the first group of its rows' CFOP, or else to the first
    // group, so the groups add to the value.
    for (GrupoAnaliticoSped& g : grupos)
        g.operacao = 0;
    for (qsizetype k = 0; k < qsizetype(partes.size()); ++k) {
        auto g = std::find_if(grupos.begin(), grupos.end(), [k](const GrupoAnaliticoSped& g) {
            return g.itens.contains(int(k));
        });
        if (g == grupos.end()) {
            const auto t = std::find_if(d.tributos.cbegin(), d.tributos.cend(),
                                        [k](const TributoDocumentoSped& t) { return t.item == k; });
            if (t != d.tributos.cend())
                g = std::find_if(grupos.begin(), grupos.end(),
                                 [t](const GrupoAnaliticoSped& g) { return g.cfop == t->cfop; });
        }
        if (g == grupos.end())
            g = grupos.begin();
        g->operacao += partes[size_t(k)];
    }
    return true;
}

void ReparteIpi(QList<GrupoAnaliticoSped>& grupos, const DocumentoSped& d)
{
    if (grupos.isEmpty())
        return;
    for (const TributoDocumentoSped& t : d.tributos) {
        if (!ETributo(t, "IPI") || t.indicadorBase != u"1"_s)
            continue;
        const qint64 ipi = CentavosSped(t.valor).value_or(0);
        auto g = std::find_if(grupos.begin(), grupos.end(), [&t](const GrupoAnaliticoSped& g) {
            return t.item >= 0 && g.itens.contains(t.item);
        });
        if (g == grupos.end())
            g = std::find_if(grupos.begin(), grupos.end(),
                             [&t](const GrupoAnaliticoSped& g) { return g.cfop == t.cfop; });
        if (g == grupos.end())
            g = grupos.begin();
        g->ipi += ipi;
    }
}
