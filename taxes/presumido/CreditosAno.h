#pragma once

#include "BensVendidos.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <array>

// Accounts of the chart named by their levels N1 to N5; -1 leaves a level open, and
// soLancamento keeps only posting accounts (N5 other than 0). 3.1.1.4 is {3, 1, 1, 4, -1}.
struct GrupoContas {
    std::array<int, 5> niveis{-1, -1, -1, -1, -1};
    bool soLancamento = false;

    bool contem(const std::array<int, 5>& conta) const;
};
using ClasseContas = QVector<GrupoContas>;

// The revenue of a company's presumed-profit entries (LP) in one year, in cents, by account of
// the revenue groups (N1 3) and month: the credits less the debits (a reversal undoes the
// credit it reverses), the year's closing entries aside; and the fixed assets sold: each sale
// (3.4.1.1.1) with the book value written off for it (5.1.1.1.1). Read once for a year, it
// answers every class and every span of months of that year without reading the books again.
class CreditosAno {
public:
    struct Credito {
        std::array<int, 5> niveis;
        int mes = 0;
        qint64 centavos = 0;
    };

    CreditosAno() = default;
    CreditosAno(int ano, QVector<Credito> creditos, BensDoAno bens = {})
        : ano_(ano), creditos_(std::move(creditos)), bens_(std::move(bens))
    {
    }

    int ano() const { return ano_; }
    // The revenue of the accounts of the class (each account once, whatever groups it matches)
    // dated in months primeiro to ultimo of the year.
    qint64 soma(const ClasseContas& classe, int primeiro, int ultimo) const;
    // The capital gain of the fixed assets sold in months primeiro to ultimo: each sale's price
    // less its own book value, counted when positive (a loss deducts nothing).
    qint64 ganhoAtivo(int primeiro, int ultimo) const;
    // The year's fixed assets sold, each with its write-off.
    const BensDoAno& bens() const { return bens_; }

private:
    int ano_ = 0;
    QVector<Credito> creditos_;
    BensDoAno bens_;
};

// A grouped query over the company's entries of the year, and its fixed assets sold, each sale
// paired with its own write-off (LeBensVendidos). The gross revenue (group 3.1) of an entry that
// a note with items names, on either side, is the note's revenue, from its items: each one's
// value after its unconditional discount as the note states it (stored on its tax rows, never
// formed again from quantity and price), with its freight, insurance and other charges, without
// the IPI and the ICMS-ST the entry's value may hold (as the PIS and COFINS take it).
CreditosAno LeCreditosAno(QSqlDatabase db, int empresa, int ano);

// The revenue booked without a document in a period, by account of the gross revenue (group 3.1),
// as the PIS and COFINS take it (F100 of the EFD Contribuições): the company's presumed-profit
// entries that no note of the company names, each account's credits less its debits in the
// period, the year's closing entries aside, read as LeCreditosAno reads them: a cancelled sale
// reversed takes its revenue off, and the reversal of a note that sold nothing counts 0 as the
// note does. centavos may be 0 or below (a reversal of an earlier period's revenue); ultimaData
// is the date of the account's last entry of the period. In the order of the accounts' codes.
struct ReceitaSemDocumento {
    int conta = 0;
    QString descricao;
    QDate ultimaData;
    qint64 centavos = 0;
};
QVector<ReceitaSemDocumento> LeReceitasSemDocumento(QSqlDatabase db, int empresa,
                                                    const QDate& inicio, const QDate& fim);
