#pragma once

#include "programa/Programa.h"

#include <QList>
#include <QString>

// Which of the three charts the company keeps: the plain one, the services chart or the
// non-profit chart (set at company selection, at most one of the two).
enum class TipoPlano { Comum, Servicos, SemFins };

// The chart variant of the current company.
TipoPlano TipoPlanoAtual();

// The fixed accounts the closing posts to, by chart variant (planoLPSS codes).
struct ContasFixas {
    int estoqueInicial; // receives the opening stock of each stock account
    int estoque;        // debited with the closing inventory
    int estoqueFinal;   // credited with the closing inventory
    int custoVendas;    // receives every cost account's balance
    int resultado;      // receives every result account's balance
};
ContasFixas ContasDaVariante(TipoPlano variante);

// What differs between the programs in the statements and the closing: the books they read and
// write, the chart flags, the texts and the page details. One record per program; the models,
// the closing and the prints take it as data.
struct ProgramaDemonstracoes {
    QString regime;       // flag column of the entries: "SS" or "LP"
    QString flagComum;    // chart flag of the plain chart
    QString flagServicos; // of the services chart
    QString flagSemFins;  // of the non-profit chart
    // Last line of the closing wizard's no-entries message.
    QString linhaSemLancamentos;
    // Title of the message boxes that name the program ("Raziviv Nacional").
    QString tituloAviso;
    // First line of each HTML page of the statement copies.
    QString primeiraLinhaHTML;
    // Income statement: the cost of goods sold counts the closing entries when purchases and stock
    // net to zero; the group whose sub-groups 3, 4 and 5 give the selling, tax and financial
    // expenses; February has 29 days in leap years.
    bool custoComEncerramentos = true;
    QList<int> grupoDetalheDespesas{4, 2, 1};
    bool fevereiroBissexto = true;

    // The chart condition of the variant ("SSSERV = TRUE"), with an optional table alias.
    QString filtroPlano(TipoPlano variante, const QString& alias = {}) const;
    // "SS = TRUE" on the entries, with an optional alias.
    QString filtroRegime(const QString& alias = {}) const;

    // Statement of changes in equity: the caption of the screen's print button; the print's
    // first row of each year in italics and its "LUCROS/" line over the accumulated profits.
    QString legendaImprimirDMPL = QStringLiteral("Visualizar e Imprimir");
    bool dmplPrimeiraLinhaItalico = true;
    bool dmplLinhaLucros = true;
    // Cash-flow print: the caption under the representative's signature; empty, the
    // representative's form of address in parentheses.
    QString legendaRepresentanteDFC = {};
};

// Each program's record.
const ProgramaDemonstracoes& DemonstracoesTervano();
const ProgramaDemonstracoes& DemonstracoesBrevant();
const ProgramaDemonstracoes& DemonstracoesOrlumo();
// The record of a program (Tervano's for the launcher) and of the running program.
const ProgramaDemonstracoes& DemonstracoesDoPrograma(Programa programa);
const ProgramaDemonstracoes& DemonstracoesAtuais();
