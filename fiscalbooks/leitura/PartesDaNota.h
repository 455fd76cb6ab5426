#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

// A note's value split over its items, as every book and file takes it: each item what it states
// itself, and the part of the value no item states over the items by their goods, in the
// document's order. The books' read model and the declaration files feed it the note's items and
// tax rows as they read them, and take the same parts.

// The item a tax row pairs with: the note's first of the product by line (NULL lines last),
// ties by quantity and then price, each NULL after every value.
struct ItemPar {
    bool linhaNula = true, qtNula = true, vlNula = true;
    qint64 linha = 0;
    double qt = 0, vl = 0;
    __int128 mercadoria = 0; // quantity × price, exact (0 when either is NULL)
    qsizetype indice = 0;    // its place among the note's items as given

    auto ordem() const { return std::tuple(linhaNula, linha, qtNula, qt, vlNula, vl); }
};

// What a product's tax rows give its note: the largest base, the IPI its item states, and the
// CFOP and row of its first ICMS row.
struct TributosDoProduto {
    QString produto;
    qint64 base = 0, ipi = 0;
    QString cfopIcms;
    int linhaIcms = -1;
};

class PartesDaNota {
public:
    // An item of the note, in the order read (its place is its index in partes()): its line,
    // quantity and price (none when stored NULL), its product (null for none) and its discount,
    // freight, expenses and insurance in cents.
    void item(const QString& produto, std::optional<qint64> linha, std::optional<double> qt,
              std::optional<double> vl, const std::array<qint64, 4>& extras);
    // A tax row of a product of the note: its base in cents and, for an IPI row, its tax in
    // cents (ImpostoDoTributo). Returns what the product's rows give, for the caller to add to.
    TributosDoProduto& tributo(const QString& produto, qint64 base, const QString& cdTributo,
                               qint64 imposto);

    // The exact sum of the items' goods (quantity × price).
    __int128 totalItens() const { return totalItens_; }
    // The product's paired item, or none.
    const ItemPar* par(const QString& produto) const;
    const std::vector<TributosDoProduto>& tributos() const { return tributos_; }

    // The value in cents over the items, formed once: each item what it states itself (its IPI
    // on the product's paired item), and the part of the value no item states over the items by
    // their goods, in the document's order (ties to the earlier line), so that they add to it to
    // the cent; a product's paired item not below the largest base of its rows where the value
    // allows it. Indexed as the items were given.
    const std::vector<qint64>& partes(qint64 valor);
    bool repartida() const { return repartida_; }
    const std::vector<qint64>& partes() const { return partes_; }

private:
    // An item as the split takes it: its place in the document's order (its line, NULL lines
    // last, then its product, quantity, price and what it states), its goods and the value it
    // states itself in cents (goods less discount plus freight, expenses and insurance; its IPI
    // is added by product).
    struct ItemLido {
        ItemPar par;
        QString produto;
        qint64 declarado = 0;
        std::array<qint64, 4> extras{}; // discount, freight, expenses, insurance

        bool antes(const ItemLido& o) const
        {
            return std::tuple(par.linhaNula, par.linha, produto, par.qtNula, par.qt, par.vlNula,
                              par.vl, extras) < std::tuple(o.par.linhaNula, o.par.linha, o.produto,
                                                           o.par.qtNula, o.par.qt, o.par.vlNula,
                                                           o.par.vl, o.extras);
        }
    };

    // A note has few products: lists.
    __int128 totalItens_ = 0;
    std::vector<ItemLido> itens_;
    std::vector<std::pair<QString, ItemPar>> produtos_;
    std::vector<TributosDoProduto> tributos_;
    std::vector<qint64> partes_;
    bool repartida_ = false;
};
