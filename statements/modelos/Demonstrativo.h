#pragma once

#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

// The rows of the income statement of the company from 1 January to the end of a period, sign-
// turned (revenues and profits positive, costs, expenses and losses negative), in cents.

struct LinhaDemonstrativo {
    QString legenda;             // keeps its leading blanks, which indent it
    std::optional<qint64> valor; // none on headings and blank rows
    bool negrito = false;        // headings and totals
};

struct Demonstrativo {
    QVector<LinhaDemonstrativo> linhas;
    // The year's result by the balance rule (debits minus credits): negative for a profit.
    qint64 resultado = 0;

    // The rows a screen or a print shows: those whose amount is zero are left out.
    QVector<LinhaDemonstrativo> visiveis() const;
};

// What the statement is built from.
struct PedidoDemonstrativo {
    int empresa = 0;
    const ProgramaDemonstracoes* programa = nullptr;
    TipoPlano variante = TipoPlano::Comum;
    qint64 estoqueFinal = 0; // the closing inventory the caller valued, in cents
};

// From 1 January of the year to the last day of the month.
Demonstrativo MontaDemonstrativoResultado(QSqlDatabase db, const PedidoDemonstrativo& pedido,
                                          int ano, int mes);
// From 1 January of the date's year to the date.
Demonstrativo MontaDemonstrativoResultadoPeriodo(QSqlDatabase db, const PedidoDemonstrativo& pedido,
                                                 const QDate& fim);

// The result of a calendar year as the income statement's net row gives it, by the balance rule
// (negative for a profit), with the year's stored inventory as the closing stock.
qint64 CalculaResultadoExercicio(QSqlDatabase db, const PedidoDemonstrativo& pedido, int ano);

// The fixed frame shown before the rows are computed, the lines of the statement with the fixed
// revenue lines, every amount zero; its cost line names the services when asked.
QVector<LinhaDemonstrativo> DemonstrativoVazio(bool custoServicos = false);
