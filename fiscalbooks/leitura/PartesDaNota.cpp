#include "PartesDaNota.h"

#include "core/numeros/Dinheiro.h"

#include <algorithm>

using namespace Qt::StringLiterals;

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
    item.mercadoria = qt && vl ? ProdutoExato(*qt, *vl) : 0;
    item.indice = qsizetype(itens_.size());
    totalItens_ += item.mercadoria;
    ItemLido& lido = itens_.emplace_back();
    lido.par = item;
    lido.extras = extras;
    lido.declarado = (qt && vl ? CentavosDoProduto(*qt, *vl) : 0) - extras[0] + extras[1] +
                     extras[2] + extras[3];
    repartida_ = false;
    if (produto.isNull())
        return;
    lido.produto = produto;
    for (auto& [p, par] : produtos_)
        if (p == produto) {
            if (item.ordem() < par.ordem())
                par = item;
            return;
        }
    produtos_.emplace_back(produto, item);
}

TributosDoProduto& PartesDaNota::tributo(const QString& produto, qint64 base,
                                         const QString& cdTributo, qint64 imposto)
{
    repartida_ = false;
    auto t = std::find_if(tributos_.begin(), tributos_.end(),
                          [&](const TributosDoProduto& t) { return t.produto == produto; });
    if (t == tributos_.end()) {
        t = tributos_.emplace(tributos_.end());
        t->produto = produto;
    }
    t->base = std::max(t->base, base);
    if (cdTributo == u"IPI"_s)
        t->ipi += imposto;
    return *t;
}

const ItemPar* PartesDaNota::par(const QString& produto) const
{
    for (const auto& [p, item] : produtos_)
        if (p == produto)
            return &item;
    return nullptr;
}

const std::vector<qint64>& PartesDaNota::partes(qint64 valor)
{
    const size_t n = itens_.size();
    std::vector<qint64> declarados(n, 0), minimos(n, 0);
    for (size_t k = 0; k < n; ++k)
        declarados[k] = itens_[k].declarado;
    for (const TributosDoProduto& t : tributos_)
        if (const ItemPar* item = par(t.produto)) {
            declarados[size_t(item->indice)] += t.ipi;
            minimos[size_t(item->indice)] = t.base;
        }
    std::vector<size_t> ordem(n);
    for (size_t k = 0; k < n; ++k)
        ordem[k] = k;
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](size_t a, size_t b) { return itens_[a].antes(itens_[b]); });
    qint64 resto = valor;
    std::vector<__int128> mercadorias(n);
    std::vector<qint64> faltas(n);
    for (size_t k = 0; k < n; ++k) {
        const size_t i = ordem[k];
        resto -= declarados[i];
        mercadorias[k] = itens_[i].par.mercadoria;
        // The minimum of the part spread: what the item's own value lacks of its base.
        faltas[k] = minimos[i] - declarados[i];
    }
    const std::vector<qint64> repartidos = CentavosRepartidos(resto, mercadorias, faltas);
    partes_.assign(n, 0);
    for (size_t k = 0; k < n; ++k)
        partes_[ordem[k]] = declarados[ordem[k]] + repartidos[k];
    repartida_ = true;
    return partes_;
}
