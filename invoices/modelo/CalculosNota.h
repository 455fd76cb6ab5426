#pragma once

#include "NotaFiscal.h"

#include <optional>

// The arithmetic of a note, in whole cents. Each result is rounded once, half away from zero,
// where the note's amounts are shown to the cent.

// a ÷ b rounded half away from zero; b must not be 0.
Centavos DivideArredondando(__int128 a, __int128 b);

// Quantity × price in cents, formed exactly from their decimals and rounded once, half away
// from zero (1 × 0,145 is 0,15; 2,5 × 0,41 is 1,03).
Centavos ValorProdutos(double quantidade, double preco);

// The value of an item after its own discount: quantity × price − discount.
Centavos ValorFinalItem(double quantidade, double preco, Centavos desconto);

// The note's charges that added items share: discount D, freight F, accessory expenses A,
// insurance S and the note's total T (absent when the note has none).
struct EncargosNota {
    Centavos desconto = 0, frete = 0, despesas = 0, seguro = 0;
    std::optional<Centavos> total;
    bool temEncargos() const { return desconto || frete || despesas || seguro; }
};

// An item of the items step as the charges are shared over it: quantity and price, its value
// box as typed (quantity × price − its own discount) and that own discount. A stored item
// (`guardada` set) keeps the shares it was loaded with of each charge still as stored.
struct ItemAPartilhar {
    double quantidade = 0, preco = 0;
    Centavos valor = 0, descontoProprio = 0;
    std::optional<PartilhaItem> guardada;
};

enum class RecusaPartilha { BaseNula, EncargoNegativo };

// Why the charges cannot be shared as an item is added: a negative charge, or charges on a note
// whose base B = T − F − A − S + D is not above zero (or that has no total). None without
// charges.
std::optional<RecusaPartilha> RecusaDosEncargos(const EncargosNota& e);

// The shares of the note's charges over all its items, in their order, each charge split by
// the one split (CentavosRepartidos) so that the items' parts add to it: the discount, the
// expenses and the insurance by the items' values, the freight by price × quantity, and the
// taxes step's three by price × quantity. Stored items keep their shares of a charge that is
// as the note was stored (`guardados`; every charge when none is given), and the others share
// what those leave; a charge typed over since is shared again over all the items. Items whose
// weights are all zero share in equal parts. Without a note discount an item keeps its own
// discount; with one, its share replaces it.
QList<PartilhaItem> PartilhaEncargos(const EncargosNota& e, const QList<ItemAPartilhar>& itens,
                                     const std::optional<EncargosNota>& guardados = std::nullopt);

// The proposed calculation base of a tax with base code "1": ICMS value + freight + expenses +
// insurance; IPI value + discount + insurance + expenses; ISSQN value + discount. Other base
// codes (and other taxes) propose 0.
Centavos BaseProposta(const QString& tributo, const QString& base, const ItemParaTributo& item);

// (base − reduction) × rate ÷ 100.
Centavos ValorDoTributo(Centavos base, Centavos reducao, double aliquota);

// A CST under which the item owes none of the tax whatever its base: ICMS exempt, not taxed,
// suspended, deferred or charged before by substitution (030, 040, 041, 050, 051, 060, with any
// origin digit); IPI exempt, not taxed, immune or suspended (02 to 05, 52 to 55).
bool CstSemImposto(const QString& tributo, const QString& cst);

// PIS (0,65 %) and COFINS (3 %) of an item's value, when the note's total of that tax is set.
Centavos PisDaLinha(Centavos valorItem, Centavos totalPisNota);
Centavos CofinsDaLinha(Centavos valorItem, Centavos totalCofinsNota);

// The note's goods total (VlAdm: one rounding of Σ quantity × price) and accounting total
// (VlContabil: Σ base − reduction + tax value over the tax rows).
struct TotaisNota {
    Centavos produtos = 0;
    Centavos contabil = 0;
};
TotaisNota TotaisDaNota(const NotaFiscal& nota);

// What the note's items and charges lack of its total (negative: what they pass it by): the
// total less the goods (Σ quantity × price), less the discount (the header's, or the items' own
// without one), plus freight, expenses, insurance, the IPI of its rows and the substituted ICMS.
// None for a note without a total.
std::optional<Centavos> FaltaParaOTotal(const NotaFiscal& nota);

// Spreads the header's substituted and withheld amounts over the tax rows, the substituted ICMS
// and its base over the ICMS rows where the note has any (its other rows take none), and sets
// each row's PIS and COFINS from its item's value (never its ICMS base), as the invoice window
// saves. Rows whose parts of an amount add to the header's keep them (an imported note's ST on
// its one CST 90 item); otherwise the one split shares the header's amount by the rows' own
// parts, or by their items' values where they hold none (10,00 over items of 200,00 and 100,00:
// 6,67 3,33), or alike where the items have no value (3,34 3,33 3,33).
void RepartePorLinha(NotaFiscal& nota);
