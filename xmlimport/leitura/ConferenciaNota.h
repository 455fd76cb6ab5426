#pragma once

#include "ArvoreXML.h"
#include "NotaXML.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>

// What the figures of a note must keep with each other, as the authority checks them before it
// authorizes a note, each rule with its tolerance stated here once; and every rate of the file
// inside the range a rate's column takes, whatever a window stores of it.

// An item's <vProd> against <qCom> × <vUnCom>, and a tax against its base and rate: up to a cent
// either way.
inline constexpr qint64 ToleranciaDoItemCentavos = 1;
// A total of the note against the sum of its items, and <vNF> against the totals it is made of:
// none, the sums of amounts in cents being exact.
inline constexpr qint64 ToleranciaDosTotaisCentavos = 0;
// The instalments <dup> a billing group holds at most.
inline constexpr int DuplicatasMaximas = 120;

// The elements of an item that the checks add or quote, as the reader found them (null when the
// file lacks them).
struct ElementosDoItem {
    pugi::xml_node qCom, vUnCom, vProd, vDesc;
    pugi::xml_node icms;            // the ICMS situation group (ICMS00, ICMS20, ...)
    pugi::xml_node pisST, cofinsST; // the substitution groups of PIS and COFINS
    bool veiculoNovo = false;       // a direct sale of a new vehicle (veicProd's tpOp 2)
};

// Those of the note: one per item, in order, and the totals' groups.
struct ElementosDaNota {
    QList<ElementosDoItem> itens;
    pugi::xml_node icmsTot, issqnTot;
    Filhos doIcmsTot{pugi::xml_node()};
};

// The refusal of the first figure of the note (n, read from infNFe, with the elements the reader
// found) that breaks its rule, in the file's own words (the element, the item, the value as
// written); none when they all agree.
std::optional<QString> RecusaDasFiguras(const pugi::xml_node& infNFe, const NotaXML& n,
                                        const ElementosDaNota& e);

// The most an item's ICMS base on the operation's value may hold, in cents: its value (goods,
// freight, insurance and other charges, less the discount) and its IPI. None where the base is
// not bound by the item's values: a base set by a margin, a list or a fixed price (modBC 0 to
// 2), or an import (CFOP 3...), whose base holds the customs charges and the tax itself.
std::optional<qint64> BaseMaximaDoItem(const ItemXML& i);
