#pragma once

#include "core/programa/Programa.h"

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

// Which group rows of a balance sheet show the company's own name of a standard account
// (`Modificado` set and a name stored for the company); the others show the chart's name.
struct NomesBalanco {
    bool ativoNivel3 = false, ativoNivel4 = false;
    bool passivoNivel3 = false, passivoNivel4 = false;
    bool algum() const { return ativoNivel3 || ativoNivel4 || passivoNivel3 || passivoNivel4; }
};

// How the income statement of a period lists its revenues under "RECEITAS": the revenue accounts
// one by one, or the fixed lines of the operating, financial (3.3) and non-operating (3.4)
// revenues. Every other line stands in the same place in both.
enum class LayoutPeriodo { ContasReceita, QuadroFixo };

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
    // Title of the closing wizard's plain box about a missing inventory: the program's own.
    QString tituloPrograma;
    // The closing wizard's "Não possuo estoques" adds the zero inventory row when the closing
    // year has none (else when the year before the current one has none).
    bool inventarioZeroDoAnoEncerrado = false;
    // The closing wizard opens with question 1 answered "Sim".
    bool questao1Respondida = false;
    // First line of each HTML page of the statement copies.
    QString primeiraLinhaHTML;
    // Income statement: the cost of goods sold counts the closing entries when purchases and stock
    // net to zero.
    bool custoComEncerramentos = true;
    // The revenue accounts listed in the order of their levels (else by code).
    bool receitasPorNiveis = false;
    LayoutPeriodo layoutPeriodo = LayoutPeriodo::ContasReceita;

    // Balance sheets: the company's names on the closed year's sheet and on the sheet at a date.
    NomesBalanco nomesBalanco;
    NomesBalanco nomesBalancoNaData;
    // The balance-sheet prints store the explanatory notes with the year's closing rows and
    // open a preview the user prints from (else they print at once and store nothing).
    bool gravaNotasBalanco = false;
    // The print of the balance sheet at a date: "(Em reais)" stands this many millimetres from
    // the top.
    double balancoNaDataYEmReais = 32;
    // The label over the closed year's explanatory notes box.
    QString rotuloNotasBalanco = QStringLiteral("Notas Explicativas");
    // The title of the closed year's page of explanatory notes.
    QString balancoAnoTituloNotas = QStringLiteral("NOTAS EXPLICATIVAS");
    // Trial balance: the printer gets every page in the complete layout whatever the preview
    // shows.
    bool balanceteSempreCompleto = false;
    // The closed year's income statement: a third column for the year before's amount; the
    // zero frame's cost line names the services on the non-profit chart too.
    bool resultadoComAnoAnterior = true;
    // The closed year's income statement print: the presumed-profit programs' page (the name cut
    // to 50 characters at y 25, the rows from y 70) with the year before as page 2 whatever the
    // screen lists (else Tervano's page, the year before only when the screen lists it).
    bool resultadoLucroPresumido = false;
    bool vazioServicosSemFins = true;
    // Caption and heading of the income statement up to a date.
    QString tituloResultadoMes = QStringLiteral("Raziviv Nacional");
    QString cabecalhoResultadoMes = QStringLiteral("Demonstrativo de Resultados até o Período");

    // The chart condition of the variant ("SSSERV = TRUE"), with an optional table alias.
    QString filtroPlano(TipoPlano variante, const QString& alias = {}) const;
    // "SS = TRUE" on the entries, with an optional alias.
    QString filtroRegime(const QString& alias = {}) const;

    // Statement of changes in equity: the caption of the screen's print button; the print's
    // first row of each year in italics.
    QString legendaImprimirDMPL = QStringLiteral("Visualizar e Imprimir");
    bool dmplPrimeiraLinhaItalico = true;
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
