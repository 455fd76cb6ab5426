#pragma once

#include <QString>

// What a term printer is asked to print: the book's model, the establishment, the period as
// typed, the book's order number and sheets; for the inventory register, its year and the number
// of its rows. The choice dialog (or the inventory form) hands it over before showing the printer.
struct PedidoTermo {
    QString modelo;                 // "P1", "P1A", "P2", "P2A", "P8", "P9", "ISSQN" or "Inv"
    QString estabelecimento;        // CdPessoa of an establishment of the current company
    QString dataInicial, dataFinal; // as typed, "dd/mm/yyyy"
    qint32 numeroOrdem = 0;
    qint32 folhas = 0;
    QString ano;                 // inventory: the year shown by the inventory form
    qint64 linhasInventario = 0; // inventory: the rows of its list
};

// A term printer that the choice dialog or the inventory form opens by name takes its request
// through this interface.
class JanelaTermoFiscal {
public:
    virtual ~JanelaTermoFiscal() = default;
    virtual void definePedido(const PedidoTermo& pedido) = 0;
};
