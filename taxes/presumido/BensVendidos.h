#pragma once

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

// The fixed assets a company sold in a year and the book values written off for them, each sale
// paired with its own write-off, so that two assets sold on one day keep each its own gain.

// An entry of a sale (a credit to 3.4.1.1.1) or of a write-off (a debit to 5.1.1.1.1; a credit
// there reverses one and counts negative), in cents.
struct LancamentoBem {
    int codigo = 0;
    QDate data;
    QString documento, historico;
    qint64 centavos = 0;
};

// How a sale found its write-off.
enum class RegraPar {
    Documento, // the write-offs of its document number, wherever in the year
    Dia,       // without a number: the write-off of the same day in the order of the entries
    Escolhido, // the write-off the user chose
    SemBaixa,  // none, as the user chose: the sale counts whole
    Nenhuma,   // the rule found none: the sale counts whole
};

// A sale (the entries of one document number, or one entry without a number) with the
// write-offs paired with it.
struct VendaBem {
    QVector<LancamentoBem> vendas, baixas;
    RegraPar regra = RegraPar::Nenhuma;

    int mes() const;
    qint64 preco() const;
    qint64 baixa() const;
    // The capital gain: the price less the book value written off, never below zero.
    qint64 ganho() const;
};

struct BensDoAno {
    QVector<VendaBem> vendas;
    QVector<LancamentoBem> baixasSemVenda; // write-offs no sale took
    QVector<LancamentoBem> baixas;         // every write-off of the year, in entry order
};

// The user's choices: a sale's entry code to its write-off's (nullopt: no write-off).
using EscolhasPar = QHash<int, std::optional<int>>;

// Pairs the year's entries (each list in the order of date and code): first the user's choices,
// whose entries still exist; then each document number's sales with the write-offs of that
// number; then, on each day, the sales without a number with that day's write-offs without one,
// the first sale with the first write-off, the second with the second.
BensDoAno PareiaBens(const QVector<LancamentoBem>& vendas, const QVector<LancamentoBem>& baixas,
                     const EscolhasPar& escolhas);

// The company's entries of the year (closing entries left out) and its choices, paired.
BensDoAno LeBensVendidos(QSqlDatabase db, int empresa, int ano);

// Keeps the user's choice for a sale: its write-off, none (nullopt), or, with porRegra, the rule's
// pair again. A write-off chosen leaves any other sale it was chosen for.
void GuardaParDoBem(QSqlDatabase db, int empresa, int venda, std::optional<int> baixa,
                    bool porRegra);
