#pragma once

#include <QDate>
#include <QString>

class CanvasRelatorio;

// Texts of the reports: amounts shown from cents, dates, and histories cut to a column.

// An amount as the books show it: formatted "0.00" and laid out by FormataValor (1.234,56;
// 0,00; -15,00).
QString TextoValor(qint64 centavos);

// "dd/mm/yyyy".
QString TextoDataLivro(const QDate& data);

// A text wider than limite mm in the canvas's current font loses characters from its end until
// it, followed by "...", is at most alvo mm wide; then "..." is appended. A text within the
// limit comes back whole.
QString CortaTexto(const CanvasRelatorio& canvas, const QString& texto, double limite, double alvo);

// A column of a book page between two rules (mm) and where its text stands: from x, or ending
// at x.
struct ColunaTexto {
    double esquerda;
    double direita;
    double x;
    bool aDireita = false;
};

// Prints the whole text in the column on the row at y, never cut: at its place when it stops
// short of the rule it runs towards, moved inside the rules when only the whole column holds
// it, else in the largest smaller size that the column holds, on the same line. The canvas's
// font is kept.
void ImprimeNaColuna(CanvasRelatorio& canvas, const ColunaTexto& coluna, double y,
                     const QString& texto);

// A line without column rules (the chart's accounts, a heading's company name), whole from x to
// the frame's right rule, by default a portrait page's margin at 195 mm, as ImprimeNaColuna
// places it.
void ImprimeAteMargem(CanvasRelatorio& canvas, double x, double y, const QString& texto,
                      double direita = 195);

// Centred on the sheet's width as imprimeCentro centres it, whole between the frame's rules
// esquerda and direita: a text wider than the frame in the largest smaller size it holds.
void ImprimeCentroEntre(CanvasRelatorio& canvas, double largura, double esquerda, double direita,
                        double y, const QString& texto);

// A date typed in a box ("dd/mm/yyyy"), or an invalid date when the text is no date.
QDate LeDataLivro(const QString& texto);

// The book number a box holds: a whole count ("0012" is 12, "1.500" is 1500), 0 for an empty
// box; a text that is no whole count is refused (ErroBanco naming the book's number).
qint64 NumeroLivro(const QString& texto);
