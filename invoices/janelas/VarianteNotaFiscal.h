#pragma once

#include "core/programa/Programa.h"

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
    bool cifFobAoCarregar = false;      // the form, and a loaded note of a transport kind,
                                        // start on the list's first entry
    bool valorMercadorias = false;      // the header has "Valor das Mercadorias/Serviços"
    bool descontoDoItem = false;        // the items step has "Desconto Total"
    bool exigeEspecie = false;          // "Avançar" of the header asks for the document kind
    QString baseSaida;                  // base code proposed for an outgoing note
    bool compensacoes = false;          // the header has "ISS- Compensações"
    bool basesDaDirecao = true;         // a load captions the base codes by the direction
    bool itensSimples = false;          // value = quantity × price, a text that is no number
                                        // reads "0", boxes kept on entry, any product offered
    bool tributosSimples = false;       // the base amount is the item's value; tax, CFOP and
                                        // base boxes only filled by code, without key rules;
                                        // "Adicionar" empties the tax, base code and rate
    bool focoNoCodigo = false;          // the note lookup gives the focus to the code box
    bool especieNaBusca = true;         // the note lookup puts "01" into an empty kind
    bool colunasDosEncargos = true;     // the item lists show the item's discount and its
                                        // charge shares, the taxes list the item's value and
                                        // charges
    bool barraPrincipal = true;         // the toolbar "Novo" ... "Pesquisar" is shown
    QString especieInicial;             // the document kind the form starts with
    bool ss = false, lp = false;        // the books the notes belong to
};

// The variant of a registered invoice window in a program; the first row when the name is
// unknown.
const VarianteNotaFiscal& VarianteDe(const QString& janela, Programa programa);
