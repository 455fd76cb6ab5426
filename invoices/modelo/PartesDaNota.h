#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

// A note's value split over its items, as every book and file takes it: each item what it states
// itself (its goods less its discount, its charges, its IPI and its ICMS-ST), and the part of the
// value no item states over the items by their goods, in the document's order. The books' read
// model and the declaration files feed it the note's items and tax rows as they read them, and take
// the same parts.

// An item of the note as the pairing and the split take it: its line (NULL lines last), quantity
// and price, each NULL after every value.
struct ItemPar {
    bool linhaNula = true, qtNula = true, vlNula = true;
    qint64 linha = 0;
    double qt = 0, vl = 0;
    __int128 mercadoria = 0; // quantity × price, exact (0 when either is NULL)
    qsizetype indice = 0;    // its place among the note's items as given

    auto ordem() const { return std::tuple(linhaNula, linha, qtNula, qt, vlNula, vl); }
};

// An item with an ICMS row and no row of a given tax: its first ICMS row's line and CFOP.
struct ItemSemTributo {
    qsizetype item = 0; // its place among the note's items as given
    int linhaIcms = 0;
    QString cfopIcms;
};

// A header's amount over its rows (an ICMS-ST over the ICMS rows): the rows' own parts where they
// add to it, or where no header is given; otherwise the header's amount shared again by the one
// split, weighted by the rows' own parts, in equal parts where they hold none (a note saved when
// each part was rounded alone: 10,00 over three rows stored as 3,33 each is 3,34 3,33 3,33).
std::vector<qint64> PartesDoCabecalho(const std::vector<qint64>& proprias,
                                      std::optional<qint64> cabecalho);

class PartesDaNota {
public:
    // An item of the note, in the order read (its place is its index in partes()): its line,
    // quantity and price (none when stored NULL), its product (null for none) and its discount,
    // freight, expenses and insurance in cents.
    void item(const QString& produto, std::optional<qint64> linha, std::optional<double> qt,
              std::optional<double> vl, const std::array<qint64, 4>& extras);
    // A tax row of the note: its product (null for none), its tax, its line in the note (0 when
    // stored NULL), its base in cents, for an IPI row its tax in cents (ImpostoDoTributo), its
    // CFOP, its ICMS-ST in cents (vICMSST), its item's value after the discount as the note
    // states it (VlFinalItem; none when stored NULL) and its item's line in the note (LinhaDoItem;
    // none when stored NULL, a row saved before the rows kept it). Returns its place among the
    // rows given.
    qsizetype tributo(const QString& produto, const QString& cdTributo, qint64 linha, qint64 base,
                      qint64 imposto, const QString& cfop = {}, qint64 substituicao = 0,
                      std::optional<qint64> valorFinal = std::nullopt,
                      std::optional<qint64> linhaDoItem = std::nullopt);
    // The note's ICMS-ST in cents (its header's ValorIcmsST): the ST of its ICMS rows (of every
    // tax but IPI and ISSQN) is shared again to it where they do not add to it
    // (PartesDoCabecalho), as the files' lines read them. None: the rows' own.
    void substituicaoDoCabecalho(std::optional<qint64> cabecalho);

    // The exact sum of the items' goods (quantity × price).
    __int128 totalItens() const { return totalItens_; }
    // The item row `tributo` pairs with, or none: the item of the row's product whose line is the
    // row's item line; a row stored without one (or naming no item of its product) as the rows
    // were paired before they kept it: a product's rows by line fall into runs, each ending where
    // its tax already came (an item has one row of a tax), and the n-th run pairs with the n-th
    // item of that product by line (one stored without its line as line 0, before a stored 0;
    // then quantity, price and what it states); a row stored without its line (0), the n-th of a
    // tax of its product, with the n-th item; a row past the product's items, with its first
    // item. The books and the files ask it of every row alike.
    const ItemPar* par(qsizetype tributo);
    // The items with an ICMS row and no row of `cdTributo`, in the order given.
    std::vector<ItemSemTributo> itensSem(const QString& cdTributo);
    // The item given at place i.
    const ItemPar& itemNa(qsizetype i) const { return itens_[size_t(i)].par; }
    const QString& produtoNa(qsizetype i) const { return itens_[size_t(i)].produto; }

    // The value in cents over the items, formed once a value: each item what it states itself (its
    // value after its discount as its rows state it, else its goods less its discount; its
    // charges; the IPI and the ICMS-ST of its rows), and the part of the value no item states over
    // the items by their goods, in the document's order (ties to the earlier line), so that they
    // add to it to the cent; an item not below the largest base of its rows where the part no
    // item states allows it (no item gives what it states itself). Indexed as the items were
    // given.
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
        qint64 liquido = 0;             // its goods in cents less its discount
        std::array<qint64, 4> extras{}; // discount, freight, expenses, insurance

        bool antes(const ItemLido& o) const
        {
            return std::tie(par.linhaNula, par.linha, produto, par.qtNula, par.qt, par.vlNula,
                            par.vl, extras) < std::tie(o.par.linhaNula, o.par.linha, o.produto,
                                                       o.par.qtNula, o.par.qt, o.par.vlNula,
                                                       o.par.vl, o.extras);
        }
    };

    struct TributoLido {
        QString produto, tributo, cfop;
        qint64 linha = 0, base = 0, imposto = 0, substituicao = 0;
        std::optional<qint64> valorFinal, linhaDoItem;
        qsizetype item = -1; // the paired item, once paired
    };
    // Pairs every row with its item, once after the last item or row given.
    void pareia();

    __int128 totalItens_ = 0;
    std::vector<ItemLido> itens_;
    std::vector<TributoLido> tributos_;
    std::vector<qint64> partes_;
    std::optional<qint64> substituicaoCabecalho_;
    qint64 repartido_ = 0; // the value partes_ holds split, once repartida_
    bool repartida_ = false, pareada_ = false;
};
