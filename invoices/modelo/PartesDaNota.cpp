#include "PartesDaNota.h"

#include "core/numeros/Dinheiro.h"

#include <QHash>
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
        for (; j > 0 && antes(x, v[j - 1]); --j)
            v[j] = v[j - 1];
        v[j] = x;
    }
}

// The texts of a note numbered by their first place among those given, equal texts alike (a
// null text as an empty one, as they compare): a few by a look at each, many through a hash.
class Numeracao {
public:
    void limpa()
    {
        textos_.clear();
        hash_.clear();
    }
    // The text's number; a new text is numbered when `novo`, otherwise it is -1.
    int numero(const QString& texto, bool novo)
    {
        if (textos_.size() < Poucos) {
            for (size_t k = 0; k < textos_.size(); ++k)
                if (*textos_[k] == texto)
                    return int(k);
        } else if (const auto it = hash_.constFind(texto); it != hash_.cend())
            return *it;
        if (!novo)
            return -1;
        const int n = int(textos_.size());
        textos_.push_back(&texto);
        if (textos_.size() == Poucos)
            for (size_t k = 0; k < textos_.size(); ++k)
                hash_.insert(*textos_[k], int(k));
        else if (textos_.size() > Poucos)
            hash_.insert(texto, n);
        return n;
    }
    size_t quantos() const { return textos_.size(); }

private:
    static constexpr size_t Poucos = 16;
    std::vector<const QString*> textos_;
    QHash<QString, int> hash_;
};

// The places and amounts a note's pairing and split work in, kept by the thread from note to
// note: a year's notes ask for them thousands of times.
struct Rascunho {
    std::vector<size_t> itens, linhas, ordem, inicioDoProduto;
    std::vector<int> produtoDoItem;
    std::vector<std::pair<int, int>> chaveDaLinha;
    std::vector<qint64> grupoDoTributo;
    std::vector<std::pair<int, size_t>> semLinha;
    Numeracao produtos, tributos;
    std::vector<qint64> declarados, minimos, faltas, substituicoes;
    std::vector<qsizetype> valores;
    std::vector<__int128> mercadorias;
};
Rascunho& RascunhoDaThread()
{
    thread_local Rascunho r;
    return r;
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
    const ProdutoFormado mercadoria = qt && vl ? ProdutoExatoECentavos(*qt, *vl) : ProdutoFormado{};
    item.mercadoria = mercadoria.exato;
    item.indice = qsizetype(itens_.size());
    totalItens_ += item.mercadoria;
    ItemLido& lido = itens_.emplace_back();
    lido.par = item;
    lido.extras = extras;
    lido.liquido = mercadoria.centavos - extras[0];
    lido.declarado = lido.liquido + extras[1] + extras[2] + extras[3];
    lido.produto = produto;
    repartida_ = pareada_ = false;
}

qsizetype PartesDaNota::tributo(const QString& produto, const QString& cdTributo, qint64 linha,
                                qint64 base, qint64 imposto, const QString& cfop,
                                qint64 substituicao, std::optional<qint64> valorFinal,
                                std::optional<qint64> linhaDoItem)
{
    repartida_ = pareada_ = false;
    tributos_.push_back({produto, cdTributo, cfop, linha, base, imposto, substituicao, valorFinal,
                         linhaDoItem, -1});
    return qsizetype(tributos_.size()) - 1;
}

void PartesDaNota::substituicaoDoCabecalho(std::optional<qint64> cabecalho)
{
    repartida_ = repartida_ && cabecalho == substituicaoCabecalho_;
    substituicaoCabecalho_ = cabecalho;
}

std::vector<qint64> PartesDoCabecalho(const std::vector<qint64>& proprias,
                                      std::optional<qint64> cabecalho)
{
    const qint64 soma = std::accumulate(proprias.cbegin(), proprias.cend(), qint64(0));
    if (!cabecalho || proprias.empty() || soma == *cabecalho)
        return proprias;
    if (std::all_of(proprias.cbegin(), proprias.cend(), [](qint64 p) { return p == 0; }))
        return CentavosEmPartesIguais(*cabecalho, proprias.size());
    return CentavosRepartidos(*cabecalho, std::vector<__int128>(proprias.cbegin(), proprias.cend()),
                              {});
}

void PartesDaNota::pareia()
{
    if (pareada_)
        return;
    pareada_ = true;
    // The pairing only groups by product and by tax: each text is a small number here (its
    // first place among the note's), compared in place of the text. The items by product, each
    // product's in the document's order; the rows by product and tax, each's by line and then
    // as given.
    Rascunho& rascunho = RascunhoDaThread();
    Numeracao& produtos = rascunho.produtos;
    Numeracao& tributos = rascunho.tributos;
    produtos.limpa();
    tributos.limpa();
    std::vector<int>& produtoDoItem = rascunho.produtoDoItem;
    produtoDoItem.resize(itens_.size());
    for (size_t i = 0; i < itens_.size(); ++i)
        produtoDoItem[i] = produtos.numero(itens_[i].produto, true);
    std::vector<size_t>& itens = rascunho.itens;
    itens.resize(itens_.size());
    std::iota(itens.begin(), itens.end(), 0);
    // An item stored without its line counts as line 0, before one stored with 0: the place the
    // files number it by.
    const auto lugar = [this, &produtoDoItem](size_t i) {
        const ItemLido& x = itens_[i];
        return std::tuple<int, qint64, bool, bool, double, bool, double,
                          const std::array<qint64, 4>&>(
            produtoDoItem[i], x.par.linhaNula ? 0 : x.par.linha, !x.par.linhaNula, x.par.qtNula,
            x.par.qt, x.par.vlNula, x.par.vl, x.extras);
    };
    OrdenaEstavel(itens, [&lugar](size_t a, size_t b) { return lugar(a) < lugar(b); });
    // Each product's items, in the order of their numbers: from inicioDoProduto[p] to the next
    // product's.
    std::vector<size_t>& inicioDoProduto = rascunho.inicioDoProduto;
    inicioDoProduto.assign(produtos.quantos() + 1, itens.size());
    for (size_t k = itens.size(); k-- > 0;)
        inicioDoProduto[size_t(produtoDoItem[itens[k]])] = k;
    // A row's product among the items' (-1: none of them, or a row without a product) and its tax.
    std::vector<std::pair<int, int>>& chaveDaLinha = rascunho.chaveDaLinha;
    chaveDaLinha.resize(tributos_.size());
    for (size_t i = 0; i < tributos_.size(); ++i) {
        const TributoLido& t = tributos_[i];
        chaveDaLinha[i] = {t.produto.isNull() ? -1 : produtos.numero(t.produto, false),
                           tributos.numero(t.tributo, true)};
    }
    std::vector<size_t>& linhas = rascunho.linhas;
    linhas.resize(tributos_.size());
    std::iota(linhas.begin(), linhas.end(), 0);
    const auto chave = [this, &chaveDaLinha](size_t i) {
        return std::pair(chaveDaLinha[i].first, tributos_[i].linha);
    };
    OrdenaEstavel(linhas, [&chave](size_t a, size_t b) { return chave(a) < chave(b); });
    // A row that names its item's line goes with the item of its product stored with that line
    // (the first such, as the note is ordered).
    const auto itemDaLinha = [&](int produto, qint64 linha) -> qsizetype {
        const auto primeiro = itens.begin() + qsizetype(inicioDoProduto[size_t(produto)]),
                   fim = itens.begin() + qsizetype(inicioDoProduto[size_t(produto) + 1]);
        const auto it = std::lower_bound(primeiro, fim, linha, [this](size_t i, qint64 l) {
            const ItemPar& p = itens_[i].par;
            return std::pair(p.linhaNula ? 0 : p.linha, !p.linhaNula) < std::pair(l, true);
        });
        return it != fim && !itens_[*it].par.linhaNula && itens_[*it].par.linha == linha
                   ? qsizetype(*it)
                   : -1;
    };
    // The rows saved before they kept their item: a note writes each item's rows together, in
    // the order of its items, one row of a tax each, so a product's rows by line fall into runs,
    // a run ending where its tax already came, and the n-th run is the product's n-th item. An
    // item without a row of some tax (IPI on one item of the product only) so keeps its own rows.
    // grupoDoTributo holds the run a tax last came in. Rows stored without their line (older
    // files) keep no such order: the n-th of them of a tax of a product goes with the product's
    // n-th item.
    std::vector<qint64>& grupoDoTributo = rascunho.grupoDoTributo;
    grupoDoTributo.assign(tributos.quantos(), -1);
    std::vector<std::pair<int, size_t>>& semLinha = rascunho.semLinha; // product, rows so far
    semLinha.assign(tributos.quantos(), {-1, 0});
    qint64 grupo = -1;
    int produtoDoGrupo = -1;
    size_t n = 0;
    for (size_t k = 0; k < linhas.size(); ++k) {
        TributoLido& t = tributos_[linhas[k]];
        const std::pair<int, int> c = chaveDaLinha[linhas[k]];
        t.item = -1;
        if (c.first < 0)
            continue;
        if (t.linhaDoItem)
            if ((t.item = itemDaLinha(c.first, *t.linhaDoItem)) >= 0)
                continue;
        size_t lugar = 0;
        if (t.linha == 0) {
            auto& [produto, vistas] = semLinha[size_t(c.second)];
            if (produto != c.first) {
                produto = c.first;
                vistas = 0;
            }
            lugar = vistas++;
        } else {
            if (c.first != produtoDoGrupo) {
                produtoDoGrupo = c.first;
                ++grupo;
                n = 0;
            } else if (grupoDoTributo[size_t(c.second)] == grupo) {
                ++grupo;
                ++n;
            }
            grupoDoTributo[size_t(c.second)] = grupo;
            lugar = n;
        }
        const size_t primeiro = inicioDoProduto[size_t(c.first)],
                     fim = inicioDoProduto[size_t(c.first) + 1];
        t.item = qsizetype(fim - primeiro > lugar ? itens[primeiro + lugar] : itens[primeiro]);
    }
}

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
            if (icms[i] < 0) {
                icms[i] = int(sem.size());
                sem.push_back({t.item, int(t.linha), t.cfop});
            } else if (int(t.linha) < sem[size_t(icms[i])].linhaIcms) {
                sem[size_t(icms[i])].linhaIcms = int(t.linha);
                sem[size_t(icms[i])].cfopIcms = t.cfop;
            }
        }
    }
    std::erase_if(sem, [&com](const ItemSemTributo& s) { return com[size_t(s.item)]; });
    std::sort(sem.begin(), sem.end(),
              [](const ItemSemTributo& a, const ItemSemTributo& b) { return a.item < b.item; });
    return sem;
}

const std::vector<qint64>& PartesDaNota::partes(qint64 valor)
{
    if (repartida_ && valor == repartido_)
        return partes_;
    pareia();
    const size_t n = itens_.size();
    Rascunho& rascunho = RascunhoDaThread();
    std::vector<qint64>& declarados = rascunho.declarados;
    std::vector<qint64>& minimos = rascunho.minimos;
    declarados.assign(n, 0);
    minimos.assign(n, 0);
    for (size_t k = 0; k < n; ++k)
        declarados[k] = itens_[k].declarado;
    // The value after its discount an item's rows state (an NF-e's vProd less vDesc, not its
    // quantity × price formed again), from its first row by tax and line; a 0 beside goods worth
    // more states none (a row written before the value was kept).
    std::vector<qsizetype>& valores = rascunho.valores; // the row, -1 for none
    valores.assign(n, -1);
    for (qsizetype r = 0; r < qsizetype(tributos_.size()); ++r) {
        const TributoLido& t = tributos_[size_t(r)];
        if (t.item < 0 || !t.valorFinal)
            continue;
        qsizetype& v = valores[size_t(t.item)];
        if (v < 0 || std::tie(t.tributo, t.linha, *t.valorFinal) <
                         std::tie(tributos_[size_t(v)].tributo, tributos_[size_t(v)].linha,
                                  *tributos_[size_t(v)].valorFinal))
            v = r;
    }
    for (size_t k = 0; k < n; ++k) {
        if (valores[k] < 0)
            continue;
        const qint64 valor = *tributos_[size_t(valores[k])].valorFinal;
        if (valor != 0 || itens_[k].liquido == 0)
            declarados[k] += valor - itens_[k].liquido;
    }
    // The ICMS-ST of the ICMS rows, as the files' lines carry it: their own, or shared again to
    // the header's where they do not add to it (rare: one look at the rows first).
    const auto icms = [](const TributoLido& t) {
        return t.tributo != u"IPI"_s && t.tributo != u"ISSQN"_s;
    };
    qint64 somaST = 0;
    for (const TributoLido& t : tributos_)
        if (icms(t))
            somaST += t.substituicao;
    std::vector<qint64>& substituicoes = rascunho.substituicoes;
    substituicoes.clear();
    const bool repartirST = substituicaoCabecalho_ && *substituicaoCabecalho_ != somaST;
    if (repartirST) {
        for (const TributoLido& t : tributos_)
            if (icms(t))
                substituicoes.push_back(t.substituicao);
        substituicoes = PartesDoCabecalho(substituicoes, substituicaoCabecalho_);
    }
    size_t st = 0;
    for (const TributoLido& t : tributos_) {
        qint64 substituicao = 0;
        if (icms(t)) {
            substituicao = repartirST ? substituicoes[st] : t.substituicao;
            ++st;
        }
        if (t.item < 0)
            continue;
        if (t.tributo == u"IPI"_s)
            declarados[size_t(t.item)] += t.imposto;
        declarados[size_t(t.item)] += substituicao;
        minimos[size_t(t.item)] = std::max(minimos[size_t(t.item)], t.base);
    }
    std::vector<size_t>& ordem = rascunho.ordem;
    ordem.resize(n);
    std::iota(ordem.begin(), ordem.end(), size_t(0));
    OrdenaEstavel(ordem, [this](size_t a, size_t b) { return itens_[a].antes(itens_[b]); });
    qint64 resto = valor;
    std::vector<__int128>& mercadorias = rascunho.mercadorias;
    std::vector<qint64>& faltas = rascunho.faltas;
    mercadorias.resize(n);
    faltas.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const size_t i = ordem[k];
        resto -= declarados[i];
        mercadorias[k] = itens_[i].par.mercadoria;
        // The minimum of the part spread: what the item's own value lacks of its base. An item
        // keeps what it states itself: the spread moves only the part no item states (an IPI
        // base of the goods before their discount lifts its item by no other item's own value).
        faltas[k] = std::max<qint64>(0, minimos[i] - declarados[i]);
    }
    const std::vector<qint64> repartidos = CentavosRepartidos(resto, mercadorias, faltas);
    partes_.assign(n, 0);
    for (size_t k = 0; k < n; ++k)
        partes_[ordem[k]] = declarados[ordem[k]] + repartidos[k];
    repartida_ = true;
    repartido_ = valor;
    return partes_;
}
