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

// The IRPJ and the CSLL of a quarter as their windows compute them, without typed amounts: the
// additional on the quarter's base over the quarter's limit. The quarter of the chosen month
// counts its months up to that one.
struct ImpostosDoTrimestre {
    TabelaApuracao irpj, csll;
};

ImpostosDoTrimestre ImpostosDoTrimestreDe(const CreditosAno& creditos, int trimestre, int ateMes,
                                          const QDate& inicioAtividade, const QDate& hoje);

// What the statement is computed from, read once for a year and month.
struct EntradasLucroDistribuir {
    QVector<ImpostosDoTrimestre> trimestres; // the first quarter to the chosen month's
    // The PIS and the COFINS of each month from January to the chosen one, on the month's
    // documents' base and its revenue booked without a document; none for month 0.
    QVector<TabelaApuracao> pisCofins;
    // In cents: the credits to the other-tax accounts in the chosen month alone; the income
    // statement's net result to the month's end (positive for a profit, 0 for month 0); the
    // balance (debits minus credits) of the profits kept from the years before the chosen one,
    // less what was distributed from them before it; and that of the profits distributed in the
    // year, each up to the chosen month's end.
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

// The year's revenue, the month's other taxes, the income statement and the two equity
// balances of the company.
EntradasLucroDistribuir LeEntradasLucroDistribuir(QSqlDatabase db,
                                                  const PedidoLucroDistribuir& pedido);
