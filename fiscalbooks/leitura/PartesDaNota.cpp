/*
 * Gathers one note's items and tax rows, pairs each row with an item of its product and splits a
 * value over the items in cents. item and tributo only append; the next par, itensSem or partes
 * runs pareia, which stores in each row the index of its item, or -1. A later item or tributo
 * drops that pairing, and it is built again when next needed. Sorting works on lists of indices,
 * so items and rows keep the places they were given.
 */
#include "PartesDaNota.h"

#include "core/numeros/Dinheiro.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// A stable sort of places by `antes`: a note's few items and rows by insertion, without the
// buffer std::stable_sort allocates on every call.
template <typename Antes> void OrdenaEstavel(std::vector<size_t>& v, const Antes& antes)
{
    if (v.size() > 32) {
        std::stable_sort(v.begin(), v.end(), antes);
        return;
    }
    for (size_t k = 1; k < v.size(); ++k) {
        const size_t x = v[k];
        size_t j = k;
        // The comparison is strict, so x stops behind an equal element and the sort stays stable.
        for (; j > 0 && antes(x, v[j - 1]); --j)
            v[j] = v[j - 1];
        v[j] = x;
    }
}

} // namespace

void PartesDaNota::item(const QString& produto, std::optional<qint64> linha,
                        std::optional<double> qt, std::optional<double> vl,
                        const std::array<qint64, 4>& extras)
{
    ItemPar item;
    item.linhaNula = !linha;
    item.linha = linha.value_or(0);
    item.qtNula = !qt;
    item.qt = qt.value_or(0);
    item.vlNula = !vl;
    item.vl = vl.value_or(0);
    // The exact product serves as the item's weight in the split; a missing quantity or price
    // makes it 0.
    item.mercadoria = qt && vl ? ProdutoExato(*qt, *vl) : 0;
    item.indice = qsizetype(itens_.size());
    totalItens_ += item.mercadoria;
    ItemLido& lido = itens_.emplace_back();
    lido.par = item;
    lido.extras = extras;
    // 3 × 10,00 with a discount of 1,00 and one other extra of 2,00 declares 3000 - 100 + 200 =
    // 3100 cents. Without quantity or price the extras still count.
    lido.declarado = (qt && vl ? CentavosDoProduto(*qt, *vl) : 0) - extras[0] + extras[1] +
                     extras[2] + extras[3];
    lido.produto = produto;
    repartida_ = pareada_ = false;
}

// Returns the row's index, which par takes; the row has no item until pareia runs.
qsizetype PartesDaNota::tributo(const QString& produto, const QString& cdTributo, qint64 linha,
                                qint64 base, qint64 imposto, const QString& cfop)
{
    repartida_ = pareada_ = false;
    tributos_.push_back({produto, cdTributo, cfop, linha, base, imposto, -1});
    return qsizetype(tributos_.size()) - 1;
}

void PartesDaNota::pareia()
{
    if (pareada_)
        return;
    pareada_ = true;
    // The items by product, each product's in the document's order; the rows by product and
    // tax, each's by line and then as given.
    std::vector<size_t> itens(itens_.size()), linhas(tributos_.size());
    std::iota(itens.begin(), itens.end(), 0);
    std::iota(linhas.begin(), linhas.end(), 0);
    // An item stored without its line counts as line 0, before one stored with 0: the place the
    // files number it by.
    const auto lugar = [this](size_t i) {
        const ItemLido& x = itens_[i];
        return std::tuple<const QString&, qint64, bool, bool, double, bool, double,
                          const std::array<qint64, 4>&>(
            x.produto, x.par.linhaNula ? 0 : x.par.linha, !x.par.linhaNula, x.par.qtNula, x.par.qt,
            x.par.vlNula, x.par.vl, x.extras);
    };
    OrdenaEstavel(itens, [&lugar](size_t a, size_t b) { return lugar(a) < lugar(b); });
    const auto chave = [this](size_t i) {
        const TributoLido& t = tributos_[i];
        return std::tie(t.produto, t.tributo, t.linha);
    };
    OrdenaEstavel(linhas, [&chave](size_t a, size_t b) { return chave(a) < chave(b); });
    qsizetype n = 0;
    for (size_t k = 0; k < linhas.size(); ++k) {
        TributoLido& t = tributos_[linhas[k]];
        const TributoLido* anterior = k > 0 ? &tributos_[linhas[k - 1]] : nullptr;
        // n restarts at 0 with each product and tax, so a product's first ICMS row and its first
        // IPI row both meet its first item.
        n = anterior && anterior->produto == t.produto && anterior->tributo == t.tributo ? n + 1
                                                                                         : 0;
        t.item = -1;
        // A null product is left unpaired, even though QString compares it equal to an empty one.
        if (t.produto.isNull())
            continue;
        // The binary search relies on lugar putting the product first.
        const auto primeiro =
            std::lower_bound(itens.cbegin(), itens.cend(), t.produto,
                             [this](size_t i, const QString& p) { return itens_[i].produto < p; });
        const auto fim =
            std::upper_bound(primeiro, itens.cend(), t.produto,
                             [this](const QString& p, size_t i) { return p < itens_[i].produto; });
        if (primeiro != fim)
            t.item = qsizetype(n < fim - primeiro ? primeiro[n] : *primeiro);
    }
}

// The pointer leads into itens_, so a later call to item may invalidate it.
const ItemPar* PartesDaNota::par(qsizetype tributo)
{
    pareia();
    if (tributo < 0 || tributo >= qsizetype(tributos_.size()))
        return nullptr;
    const qsizetype item = tributos_[size_t(tributo)].item;
    return item < 0 ? nullptr : &itens_[size_t(item)].par;
}

std::vector<ItemSemTributo> PartesDaNota::itensSem(const QString& cdTributo)
{
    pareia();
    std::vector<ItemSemTributo> sem;
    std::vector<int> icms(itens_.size(), -1); // the item's place in sem, -1 for none yet
    std::vector<bool> com(itens_.size(), false);
    for (const TributoLido& t : tributos_) {
        if (t.item < 0)
            continue;
        const size_t i = size_t(t.item);
        if (t.tributo == cdTributo)
            com[i] = true;
        else if (t.tributo == u"ICMS"_s) {
            // Of several ICMS rows on one item, the lowest line gives both line and CFOP.
            if (icms[i] < 0) {
                icms[i] = int(sem.size());
                sem.push_back({t.item, int(t.linha), t.cfop});
            } else if (int(t.linha) < sem[size_t(icms[i])].linhaIcms) {
                sem[size_t(icms[i])].linhaIcms = int(t.linha);
                sem[size_t(icms[i])].cfopIcms = t.cfop;
            }
        }
    }
    // Dropped only after the loop, since a row of cdTributo may follow the ICMS row and icms holds
    // places in sem.
    std::erase_if(sem, [&com](const ItemSemTributo& s) { return com[size_t(s.item)]; });
    std::sort(sem.begin(), sem.end(),
              [](const ItemSemTributo& a, const ItemSemTributo& b) { return a.item < b.item; });
    return sem;
}

const std::vector<qint64>& PartesDaNota::partes(qint64 valor)
{
    pareia();
    const size_t n = itens_.size();
    std::vector<qint64> declarados(n, 0), minimos(n, 0);
    for (size_t k = 0; k < n; ++k)
        declarados[k] = itens_[k].declarado;
    for (const TributoLido& t : tributos_) {
        if (t.item < 0)
            continue;
        if (t.tributo == u"IPI"_s)
            declarados[size_t(t.item)] += t.imposto;
        // The largest base over all taxes counts, not their sum.
        minimos[size_t(t.item)] = std::max(minimos[size_t(t.item)], t.base);
    }
    std::vector<size_t> ordem(n);
    for (size_t k = 0; k < n; ++k)
        ordem[k] = k;
    OrdenaEstavel(ordem, [this](size_t a, size_t b) { return itens_[a].antes(itens_[b]); });
    qint64 resto = valor;
    std::vector<__int128> mercadorias(n);
    std::vector<qint64> faltas(n);
    for (size_t k = 0; k < n; ++k) {
        const size_t i = ordem[k];
        // What remains may be negative, when the items declare more than valor.
        resto -= declarados[i];
        mercadorias[k] = itens_[i].par.mercadoria;
        // The minimum of the part spread: what the item's own value lacks of its base.
        faltas[k] = minimos[i] - declarados[i];
    }
    // Value 110,00 with items declaring 60,00 and 40,00 leaves 10,00 to split. The results follow
    // ordem, hence the mapping back to item indices below.
    const std::vector<qint64> repartidos = CentavosRepartidos(resto, mercadorias, faltas);
    partes_.assign(n, 0);
    for (size_t k = 0; k < n; ++k)
        partes_[ordem[k]] = declarados[ordem[k]] + repartidos[k];
    repartida_ = true;
    return partes_;
}
