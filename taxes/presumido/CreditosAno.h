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
// the revenue groups (N1 3), month and whether the entry belongs to a document (a note's
// entry), and the book value of the fixed assets sold (5.1.1.1.1)
// by month. Read once for a year, it answers every class and every span of months of that year
// without reading the books again.
class CreditosAno {
public:
    struct Credito {
        std::array<int, 5> niveis;
        int mes = 0;
        qint64 centavos = 0;
        bool semDocumento = false; // an entry no note names (typed in "Lançamentos")
    };

    CreditosAno() = default;
    // baixas: the book value written off in each month, index 0 for January.
    CreditosAno(int ano, QVector<Credito> creditos, std::array<qint64, 12> baixas = {})
        : ano_(ano), creditos_(std::move(creditos)), baixas_(baixas)
    {
    }

    int ano() const { return ano_; }
    // The credits to the accounts of the class (each account once, whatever groups it matches)
    // dated in months primeiro to ultimo of the year.
    qint64 soma(const ClasseContas& classe, int primeiro, int ultimo) const;
    // The same, of the entries that belong to no document.
    qint64 somaSemDocumento(const ClasseContas& classe, int primeiro, int ultimo) const;
    // The book value of the fixed assets written off in months primeiro to ultimo: the debits
    // less the credits of 5.1.1.1.1, closing entries left out.
    qint64 baixasAtivo(int primeiro, int ultimo) const;

private:
    qint64 somaDe(const ClasseContas& classe, int primeiro, int ultimo, bool soSemDocumento) const;

    int ano_ = 0;
    QVector<Credito> creditos_;
    std::array<qint64, 12> baixas_{};
};

// Two grouped queries over the company's entries of the year.
CreditosAno LeCreditosAno(QSqlDatabase db, int empresa, int ano);
