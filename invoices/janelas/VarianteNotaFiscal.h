#pragma once

#include <QString>

// What one invoice window differs in, as data: the invoice form of the presumed-profit programs
// and its older update twin are one class; another program's invoice form adds its row.
struct VarianteNotaFiscal {
    QString janela;        // registered name
    QString botaoSalvar;   // "Registrar", "Atualizar"
    bool partilhaEncargos; // added items take shares of the note's charges
    bool marcaAlteracao;   // the charge boxes set the change flag "lblVlAlterado"
    bool totaisPisCofins;  // the header has the PIS and COFINS totals
    bool cifFob;           // the header has "Frete CIF/FOB"
    bool valorMercadorias; // the header has "Valor das Mercadorias/Serviços"
    bool descontoDoItem;   // the items step has "Desconto Total"
    bool ss, lp;           // the books the notes belong to
};

// The variant of a registered invoice window; the first row when the name is unknown.
const VarianteNotaFiscal& VarianteDe(const QString& janela);
