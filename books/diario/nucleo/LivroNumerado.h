#pragma once

#include "PlanoDiario.h"
#include "ProgramaDiario.h"
#include "books/termos/TermosLivro.h"
#include "core/relatorio/LinhaLivro.h"
#include "statements/modelos/BalancoPatrimonial.h"
#include "statements/modelos/Demonstrativo.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// What the numbered journal prints, taken when its print window is activated: the screen's
// period, number and rows; the company, accountant and representative; for a closed year its
// statements (the balance sheet at 31 December, the income statement with the year's closing
// inventory, the notes); the chart when asked for.

// The values of the journal screen at its last listing.
struct TelaDiario {
    LinhasLivro linhas;
    QString periodo;               // "dd/mm/yyyy à dd/mm/yyyy"
    QString textoInicio, textoFim; // the date boxes as typed
    QDate inicio, fim;             // the period listed
    QDate dataEncerramentoTermo;   // the closing term's date (the final date box)
    qint64 numero = 1;
    bool comPlano = false;
    QString notas;
};

struct DemonstracoesDiario {
    int ano = 0;
    BalancoPatrimonial balanco;
    QVector<LinhaDemonstrativo> resultado; // the rows shown: no zero amounts
    QString notas;
};

struct LivroNumerado {
    TelaDiario tela;
    DadosTermo termo;
    QString empresaPrevia; // the company's name as the program shows it, on the journal pages
    std::optional<DemonstracoesDiario> demonstracoes;
    QVector<NoPlanoDiario> plano; // empty without the chart
};

// The closed-year rows of the company within the year (from 1 July in 2007).
int ContaEncerramentosDoAno(QSqlDatabase db, int empresa, int ano);

// The income statement of the year to December, with the year's closing inventory.
QVector<LinhaDemonstrativo> ResultadoDoAno(QSqlDatabase db, int empresa,
                                           const ProgramaDemonstracoes& programa,
                                           TipoPlano variante, int ano);

// Gathers the book: the statements when the final date's year has exactly one closing.
LivroNumerado LeLivroNumerado(QSqlDatabase db, int empresa, const ProgramaDiario& programa,
                              TipoPlano variante, TelaDiario tela);
