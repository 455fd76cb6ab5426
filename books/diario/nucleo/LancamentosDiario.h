#pragma once

#include "core/relatorio/LinhaLivro.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The journal's rows: every entry of the company in the program's books within the period (both
// days included), by date and, within a day, by code. Cells: date, debit account, credit account,
// history, document followed by a blank, amount; an account missing from the chart shows an empty
// code. The amount in cents is the row's entrada, so page totals are sums of cents.
struct PedidoDiario {
    int empresa = 0;
    QString regime;                      // "SS" or "LP"
    bool contasComNome = false;          // the account cell is "code - name" (periodic journal)
    bool historicoComFornecedor = false; // the history is followed by a blank and the supplier
};

LinhasLivro LeLancamentosDiario(QSqlDatabase db, const PedidoDiario& pedido, const QDate& inicio,
                                const QDate& fim);

// The date of the first entry of the period in the program's books, or an invalid date.
QDate PrimeiroLancamento(QSqlDatabase db, int empresa, const QString& regime, const QDate& inicio,
                         const QDate& fim);

// The account cell of a journal page: the code (before " - ") or the name (after it).
QString CodigoDaConta(const QString& celula);
QString NomeDaConta(const QString& celula);
