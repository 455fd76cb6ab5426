#pragma once

#include "Apuracao.h"
#include "ContribuicoesDocumentos.h"
#include "CreditosAno.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVector>
#include <optional>

// The profit a presumed-profit company may distribute, from January to a chosen month: on the
// presumed basis (the presumed profit of the months less their taxes) and on the book basis
// (the income statement's net result plus the profits kept from earlier years).

// The taxes of one month, each computed for that month alone; the PIS and the COFINS on the
// month's documents' base and its revenue booked without a document.
struct ImpostosDoMes {
    TabelaApuracao irpj, csll, pisCofins;
};

ImpostosDoMes ImpostosDoMesDe(const CreditosAno& creditos, int mes, const QDate& inicioAtividade,
                              const QDate& hoje, const ContribuicoesDocumentos& documentos = {});

// What the statement is computed from, read once for a year and month.
struct EntradasLucroDistribuir {
    QVector<ImpostosDoMes> meses; // January to the chosen month; none for month 0
    // In cents: the credits to the other-tax accounts in the chosen month alone; the income
    // statement's net result to the month's end (positive for a profit, 0 for month 0); and the
    // balances (debits minus credits) of the accumulated profits over the year, from 31
    // December of the year before, and of the profits distributed in the year.
    qint64 outrosImpostos = 0;
    qint64 lucroContabil = 0;
    qint64 saldoLucrosAcumulados = 0;
    qint64 saldoDistribuidos = 0;
};

// One row: its caption, the amount on the presumed and on the book basis (none where the row
// has none) and whether it is bold.
struct LinhaLucroDistribuir {
    QString legenda;
    std::optional<Milionesimos> presumido, contabil;
    bool negrito = false;
};
using TabelaLucroDistribuir = QVector<LinhaLucroDistribuir>;

// The fifteen rows of the statement, with the amount already distributed out of the current
// year's profit (cents). The balances of the last row never go below 0.
TabelaLucroDistribuir MontaLucroDistribuir(const EntradasLucroDistribuir& entradas,
                                           qint64 jaDistribuido);

inline constexpr int LinhaADistribuir = 8;
inline constexpr int LinhaSaldosADistribuir = 14;

struct PedidoLucroDistribuir {
    int empresa = 0;
    int ano = 0;
    int mes = 0; // 1 to 12; 0 when none is chosen
    QDate inicioAtividade;
    QDate hoje;
    const ProgramaDemonstracoes* programa = nullptr;
    TipoPlano variante = TipoPlano::Comum;
};

// The year's credits, the month's other taxes, the income statement and the two equity
// balances of the company.
EntradasLucroDistribuir LeEntradasLucroDistribuir(QSqlDatabase db,
                                                  const PedidoLucroDistribuir& pedido);
