#pragma once

#include "programa/Programa.h"

#include <QString>

#include <optional>

// What one invoice window differs in, as data: the invoice form of the three programs and the
// presumed-profit programs' older update twin are one class; each adds its row.
struct VarianteNotaFiscal {
    QString janela;                     // registered name
    std::optional<Programa> programa;   // the program whose row it is; none: any program
    QString botaoSalvar;                // "Registrar", "Atualizar"
    bool partilhaEncargos = false;      // added items take shares of the note's charges
    bool encargosPorQuantidade = false; // the items list shares expenses and insurance by
                                        // price × quantity too (else by the item's value)
    bool marcaAlteracao = false;        // the charge boxes set the change flag "lblVlAlterado"
    bool totaisPisCofins = false;       // the header has the PIS and COFINS totals
    bool cifFob = false;                // the header has "Frete CIF/FOB"
    bool cifFobAoCarregar = false;      // the form starts on the list's first entry
    bool valorMercadorias = false;      // the header has "Valor das Mercadorias/Serviços"
    bool descontoDoItem = false;        // the items step has "Desconto Total"
    bool exigeEspecie = false;          // "Avançar" of the header asks for the document kind
    QString baseSaida;                  // base code proposed for an outgoing note
    bool compensacoes = false;          // the header has "ISS- Compensações"
    bool ss = false, lp = false;        // the books the notes belong to
};

// The variant of a registered invoice window in a program; the first row when the name is
// unknown.
const VarianteNotaFiscal& VarianteDe(const QString& janela, Programa programa);
