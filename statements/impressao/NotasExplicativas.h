#pragma once

#include <QString>
#include <QStringList>

class CanvasRelatorio;

// The explanatory notes as the statement prints and the journal draw them.

// The notes in printed lines: the text split at its line breaks into paragraphs, the first
// `paragrafos` of them (all when negative), each cut into consecutive pieces of `largura`
// characters, one a line, an empty paragraph taking an empty line; the empty lines at the end
// are left out.
QStringList LinhasNotas(const QString& notas, int largura, int paragrafos = -1);

// The page number of a statement page: "FOLHA: p/N", Arial 10, ending at x 192, y 28.
void FolhaDaPagina(CanvasRelatorio& c, int pagina, int total);

// A page of notes: the company and the title centred at y 50 and 57, the page number, then
// lines primeira.. of the notes (at most `quantas`) in Arial 10 from y 95, 5 mm apart, in the
// frame from (15, 92) to (195, 260).
void DesenhaPaginaNotas(CanvasRelatorio& c, const QString& empresa, const QString& titulo,
                        const QStringList& linhas, int primeira, int quantas, int pagina,
                        int total);
