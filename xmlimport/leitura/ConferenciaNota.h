#pragma once

#include "ArvoreXML.h"
#include "NotaXML.h"

#include <QString>
#include <optional>
#include <utility>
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

// The rates of a group of the note that holds them (an item, the transport), checked as its
// reader takes the children of each of its groups (le): the rates among them are checked there,
// and a child that holds elements is left for a walk of its own unless the reader takes its
// children too. A group with a rate outside the range is walked again whole by the checks, which
// name the first such rate in the file's order.
class AliquotasLidas {
public:
    // The children of one of the group's elements (the group itself first), their rates checked.
    Filhos le(const pugi::xml_node& elemento);
    // A rate of the element last taken (or any decimal), as NumeroDoElemento reads it: a rate
    // the check read is not read again.
    double numero(const pugi::xml_node& n) const;
    double numero(const Filhos& filhos, NomeXML nome) const { return numero(filhos(nome)); }
    // Whether every rate of the group is inside the range; the children left are walked now.
    bool dentroDaFaixa();

private:
    QVarLengthArray<pugi::xml_node, 8> pendentes_; // children holding elements, not yet taken
    // The rates read, those of the element last taken from lidasDesde_ on.
    QVarLengthArray<std::pair<pugi::xml_node, double>, 16> lidas_;
    qsizetype lidasDesde_ = 0;
    bool fora_ = false;
};

// The elements of an item that the checks add or quote, as the reader found them (null when the
// file lacks them).
struct ElementosDoItem {
    pugi::xml_node qCom, vUnCom, vProd, vDesc;
    pugi::xml_node icms;            // the ICMS situation group (ICMS00, ICMS20, ...)
    pugi::xml_node pisST, cofinsST; // the substitution groups of PIS and COFINS
    bool veiculoNovo = false;       // a direct sale of a new vehicle (veicProd's tpOp 2)
    bool aliquotasNaFaixa = true;   // every rate of the item inside the range (AliquotasLidas)
};

// Those of the note: one per item, in order, and the totals' groups.
struct ElementosDaNota {
    QList<ElementosDoItem> itens;
    pugi::xml_node icmsTot, issqnTot;
    Filhos doIcmsTot{pugi::xml_node()};
    // The transport group the reader took (the first), whether its rates are inside the range,
    // and how many the note holds.
    pugi::xml_node transporte;
    bool aliquotasDoTransporte = true;
    qsizetype transportes = 0;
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
