#pragma once

#include <QSqlDatabase>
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

// The credits of a company's presumed-profit entries (LP) in one year, in cents, by account of
// the revenue groups (N1 3) and month, and the fixed assets sold: each sale (3.4.1.1.1) with the
// book value written off for it (5.1.1.1.1). Read once for a year, it answers every class and every
// span of months of that year without reading the books again.
class CreditosAno {
public:
    struct Credito {
        std::array<int, 5> niveis;
        int mes = 0;
        qint64 centavos = 0;
    };

    // One fixed asset sold: the month of its sale, its price and the book value written off
    // for it (the write-offs less their reversals).
    struct VendaAtivo {
        int mes = 0;
        qint64 preco = 0, baixa = 0;
    };

    CreditosAno() = default;
    CreditosAno(int ano, QVector<Credito> creditos, QVector<VendaAtivo> vendas = {})
        : ano_(ano), creditos_(std::move(creditos)), vendas_(std::move(vendas))
    {
    }

    int ano() const { return ano_; }
    // The credits to the accounts of the class (each account once, whatever groups it matches)
    // dated in months primeiro to ultimo of the year.
    qint64 soma(const ClasseContas& classe, int primeiro, int ultimo) const;
    // The capital gain of the fixed assets sold in months primeiro to ultimo: each sale's price
    // less its own book value, counted when positive (a loss deducts nothing).
    qint64 ganhoAtivo(int primeiro, int ultimo) const;

private:
    int ano_ = 0;
    QVector<Credito> creditos_;
    QVector<VendaAtivo> vendas_;
};

// Two grouped queries over the company's entries of the year. A write-off (a debit to
// 5.1.1.1.1, a credit there reversing it) belongs to the sale (a credit to 3.4.1.1.1) of the
// same document number; entries without a number pair by their date. So a sale whose write-off
// is dated in another month of the year keeps its book value, and two assets sold on one day
// stay apart when each carries its note's number. Closing entries are left out.
CreditosAno LeCreditosAno(QSqlDatabase db, int empresa, int ano);
