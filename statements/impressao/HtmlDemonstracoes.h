#pragma once

#include "nucleo/ProgramaDemonstracoes.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The HTML copies of the statements: one complete document per page, each line indented as the
// mailed copies have always been laid out, lines ending in CR LF.

// The text of a copy, line by line.
class TextoHTML {
public:
    // A line: the blanks, then the text.
    void linha(int brancos, const QString& texto);
    // From the program's first line to "<body>": the title and the style of the cells.
    void abertura(const ProgramaDemonstracoes& programa, const QString& titulo);
    // The heading box of the given width: the suite's name over the title lines (each written
    // after fourteen blanks, already escaped), closed with "</table>".
    void quadroTitulo(const QString& largura, const QStringList& linhas);
    // A cell of seven lines: "<td>", the alignment, the black font, the value after its blanks,
    // and the closings, the last "</div>" after fechoDiv blanks.
    void celula(const QString& alinhamento, int brancos, const QString& valor, int fechoDiv = 14);
    // The end of a document: "</body>", "</html>" and "<br/>".
    void fecho();

    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

struct CelulaHTML {
    QString texto;
    bool direita = false;
    bool negrito = false;
};
using LinhaHTML = QVector<CelulaHTML>;

// One page in the suite's report-copy style: the program's first line, the title, the heading
// lines and the rows under the column titles.
QString PaginaHTML(const ProgramaDemonstracoes& programa, const QString& titulo,
                   const QStringList& cabecalho, const QStringList& colunas,
                   const QVector<LinhaHTML>& linhas);
