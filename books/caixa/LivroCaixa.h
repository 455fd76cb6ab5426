#pragma once

#include "core/relatorio/LinhaLivro.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The cash book of a period: the balance brought forward of the cash account (code 5) on its
// own row, in the balance column, then every entry of the company and regime on the cash
// account, in date order (ties by code), with the running balance. Cells of a row: date,
// history, document, counter-account's classification, in, out, balance, counter-account's name.
// The totals in and out are the period's entries alone.
struct LivroCaixa {
    LinhasLivro linhas;
    qint64 totalEntradas = 0;
    qint64 totalSaidas = 0;
    qint64 saldoFinal = 0;
};

// The cash account of the books.
constexpr int ContaCaixa = 5;

// historicoComFornecedor: the history column carries the entry's supplier after a blank
// (Tervano).
LivroCaixa CalculaLivroCaixa(QSqlDatabase db, int empresa, const QString& regime,
                             const QDate& inicio, const QDate& fim, bool historicoComFornecedor);

// The classification of an account: its five levels joined by "." ("3.1.1.1.2").
QString ClassificacaoConta(const QVariant& n1, const QVariant& n2, const QVariant& n3,
                           const QVariant& n4, const QVariant& n5);
