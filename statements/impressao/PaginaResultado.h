#pragma once

#include "statements/modelos/Demonstrativo.h"

#include <QDate>
#include <QString>
#include <QVector>

class CanvasRelatorio;

// The income-statement page the statement print and the numbered journal both draw: the
// company, "DEMONSTRATIVO DE RESULTADOS", the end of the period and "R$" over the rows, each row
// with its caption at x 23 and its amount 1 mm left of x 186 per character, in two frames from
// the top of the frame to below the last row. Where the layouts differ is data.
struct FormaPaginaResultado {
    int caracteresEmpresa = -1; // the company name cut to so many characters (all when < 0)
    double yEmpresa = 50, yTitulo = 57, yPeriodo = 62;
    double yReais = 87;    // "R$" at x 180
    double yLinhas = 98;   // the first row
    double yMoldura = 92;  // the top of the two frames
    bool comFolha = false; // "FOLHA: p/N" after the title
    // The rows: font size and advance of a heading row (no leading or trailing blanks), then of
    // any other; a heading row is bold.
    double tamanhoTitulo = 8, avancoTitulo = 7;
    double tamanhoLinha = 7, avancoLinha = 6;
};

// Tervano's statement page, the presumed-profit programs' own (the name cut to 50 characters
// at y 25, the rows from y 70) and the journal's (rows of 12 mm in the heading's font).
const FormaPaginaResultado& FormaResultadoTervano();
const FormaPaginaResultado& FormaResultadoLucroPresumido();
const FormaPaginaResultado& FormaResultadoDiario();

// The advance after a row.
double AvancoResultado(const FormaPaginaResultado& forma, const LinhaDemonstrativo& linha);

// Draws rows [primeira, fim) of the statement ending on `periodo`; pagina and total feed the
// page number where the form has one.
void DesenhaPaginaResultado(CanvasRelatorio& c, const FormaPaginaResultado& forma,
                            const QString& empresa, const QDate& periodo,
                            const QVector<LinhaDemonstrativo>& linhas, int primeira, int fim,
                            int pagina = 0, int total = 0);

// Whether a caption is a heading of the print (no leading or trailing blanks; empty counts).
bool LegendaDeTitulo(const QString& legenda);

// An amount of the statement as "#,##0.00" writes it, sign kept; empty without an amount.
QString TextoValorDemonstrativo(const LinhaDemonstrativo& linha);
