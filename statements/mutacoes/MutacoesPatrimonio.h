#pragma once

#include "statements/modelos/Demonstrativo.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

// The statement of changes in equity (DMPL) of a closed year and the year before it, in cents.
// Every amount is kept signed, debits minus credits (an equity balance, a credit to an equity
// account and a profit are negative); every cell shows the change in equity, the amount with its
// sign turned (a credit and a profit increase equity and show positive, a debit and a loss
// negative), so each row's total is the sum of its cells and the closing row the sum of the rows.

// The third level of the equity group (2.4.k) of each amount column, in column order.
inline constexpr std::array<int, 5> GruposDMPL{1, 2, 4, 3, 5};

struct LinhaDMPL {
    QString texto;
    bool negrito = false;
    std::array<std::optional<qint64>, 5> colunas; // none where the row fills no cell
    std::optional<qint64> total;

    // The text of cell 1 to 6 ("#,##0.00"), empty where the row has no amount.
    QString celula(int coluna) const;
};

struct DMPL {
    int ano = 0;
    QVector<LinhaDMPL> passado; // the year before: opening row and its sections
    QVector<LinhaDMPL> atual;   // the year: opening row, sections and the closing row
    // Whether the year before has entries of the program's books (its year label is shown).
    bool passadoComLancamentos = false;
};

// Builds the statement of the year: opening balances at 31/12 of the year before each block
// (every entry of the program's books up to then, closing entries included), shown when any of
// them is not zero; when the block's year has entries, its five sections (the result of the
// year and the movements of the group's accounts of the company's chart variant, closing
// entries left out, by account in chart order, then by date and entry); the closing row sums
// each column's signed amounts.
DMPL MontaDMPL(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano);
