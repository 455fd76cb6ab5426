#pragma once

#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The year-end closing in two steps, planned over the balances before anything is written: the
// inventory closing entries (opening stock into the costs, closing inventory into stock, every
// cost account into the cost of goods sold) and then one entry per result account with a
// balance, carried to the result account. The plan is shown; confirming it plans again inside
// one transaction and writes only when both plans agree and the year is still open.

struct LancamentoEncerramento {
    int debito = 0;
    int credito = 0;
    qint64 valor = 0; // cents
    QString historico;
    bool operator==(const LancamentoEncerramento&) const = default;
};

// A result account with a balance up to the closing date.
struct LinhaResultado {
    int codigo = 0;
    QString conta; // "3.1.1.1.1"
    QString descricao;
    qint64 saldo = 0; // debits minus credits, cents
    bool operator==(const LinhaResultado&) const = default;
};

struct PedidoEncerramento {
    int empresa = 0;
    const ProgramaDemonstracoes* programa = nullptr;
    TipoPlano variante = TipoPlano::Comum;
    QDate data;                // the closing date
    QDate dataProposta;        // the date the wizard proposed (the year of a zero inventory row)
    qint64 estoqueInicial = 0; // opening stock shown by the wizard, cents
    qint64 estoqueFinal = 0;   // closing inventory, cents
    bool semEstoque = false;   // "Não possuo estoques"
    // The balance sheet at a date: no inventory row, no CFOP on the entries.
    bool simulado = false;
};

struct PlanoEncerramento {
    QVector<LancamentoEncerramento> inventario; // the inventory closing entries
    bool linhaInventarioZero = false;           // adds the year's zero inventory row
    int anoInventarioZero = 0;                  // the year of that row
    QVector<LinhaResultado> resultado;          // the result accounts with a balance

    qint64 total() const;
    // The entries that close the result accounts into the result account.
    QVector<LancamentoEncerramento> lancamentosResultado(int contaResultado) const;
    bool operator==(const PlanoEncerramento&) const = default;
};

PlanoEncerramento PlanejaEncerramento(QSqlDatabase db, const PedidoEncerramento& pedido);

enum class SituacaoEncerramento { Encerrado, JaEncerrado, Divergente };

struct ResultadoEncerramento {
    SituacaoEncerramento situacao = SituacaoEncerramento::Encerrado;
    qint64 codigo = 0; // the closing's row, when written
};

// Plans again inside one transaction; when the plan equals the one shown and the year is open,
// writes the closing row, its entries (each linked to the row) and the zero inventory row, and
// commits. Otherwise writes nothing. Database failures roll everything back and reach the
// caller as ErroBanco.
ResultadoEncerramento ExecutaEncerramento(QSqlDatabase db, const PedidoEncerramento& pedido,
                                          const PlanoEncerramento& mostrado, const QDate& hoje);

// Writes the plan inside the caller's transaction (the balance sheet at a date, which rolls it
// back); the closing row's code.
qint64 GravaEncerramento(QSqlDatabase db, const PedidoEncerramento& pedido,
                         const PlanoEncerramento& plano, const QDate& hoje);

// The message that says why a confirmed closing wrote nothing.
QString MensagemEncerramento(SituacaoEncerramento situacao);

// The message that says what a closing wrote: its entries, the year's result and the zero
// inventory row.
QString MensagemEncerrado(const PedidoEncerramento& pedido, const PlanoEncerramento& plano);

// A closed year whose closing left result accounts with a balance at its date: closings made
// before the closing took each account by its own code gave two rows of the same levels each
// the whole balance. Redone by reopening the year and closing it again.
struct EncerramentoComSaldos {
    int ano = 0;
    QDate data;                     // the closing date
    QVector<LinhaResultado> contas; // the result accounts with a balance, by levels
};
QVector<EncerramentoComSaldos> EncerramentosComSaldos(QSqlDatabase db, int empresa,
                                                      const ProgramaDemonstracoes& programa);

// What the bookkeeper is told of them, with the way to redo each closing; empty for none.
QString AvisoEncerramentosComSaldos(const QVector<EncerramentoComSaldos>& encerramentos);
