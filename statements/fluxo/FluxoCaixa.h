#pragma once

#include "statements/modelos/Demonstrativo.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

// The cash-flow statement (DFC) of a year by the direct method, in cents: the entries of the
// year of the program's books (closing entries left out) on the accounts of each section of the
// company's chart variant, counted when the account on their other side is a cash account
// (1.1.1); the cash balances from the snapshot of the group 1.1.1. The cash from selling fixed
// assets (3.4.1.1) is an investing receipt. Investing and financing show each account's
// receipts and payments gross, never netted.

struct LinhaDFC {
    QString texto;
    std::optional<qint64> valor; // none on headings and blank rows
    bool deduzido = false;       // an outflow of the operating section: "-" before the amount
    bool negrito = false;

    // The amount text ("#,##0.00"), empty without an amount.
    QString celula() const;
};

// An entry left out because the account on its other side is not in the chart.
struct LancamentoSemConta {
    int lancamento = 0;
    int conta = 0;
};

struct DFC {
    QVector<LinhaDFC> linhas;
    QVector<LancamentoSemConta> semConta; // each entry once
};

DFC MontaDFC(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano);

// The one message that names the entries left out; empty when there are none.
QString MensagemSemConta(const QVector<LancamentoSemConta>& semConta);
