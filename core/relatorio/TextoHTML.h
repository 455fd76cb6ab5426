#pragma once

#include <QString>
#include <QStringList>

// The HTML copies of the reports: one complete document per page, each line indented as the
// mailed copies have always been laid out, lines ending in CR LF, under the suite's head and
// banner.

// The text of a copy, line by line.
class TextoHTML {
public:
    // A line: the blanks, then the text.
    void linha(int brancos, const QString& texto);
    // From the program's first line (followed by "<html>" when it is another) to "<body>": the
    // title and the style of the cells.
    void abertura(const QString& primeiraLinha, const QString& titulo);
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

// A text of a list cell: over 95 characters it is cut to 90 and marked with "...".
QString TextoCortadoHTML(const QString& texto);
