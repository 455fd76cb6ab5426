#pragma once

#include "ImpressaoResultado.h"

#include <QString>
#include <QStringList>

// A row of a result document: its caption, its amounts as shown, and whether it is a heading.
struct LinhaDocumentoResultado {
    QString legenda;
    QStringList valores;
    bool titulo = false;
};

// One HTML document of a result statement: the title ("DEMONSTRATIVO DE RESULTADOS - "), a line
// break and the period, the company, an "R$" title over each amount column and the rows. A
// heading has its caption on the left and its amounts on the right, in bold; any other row the
// reverse, plain.
QString DocumentoResultadoHTML(const ProgramaDemonstracoes& programa, const QString& titulo,
                               const QString& periodo, const QString& empresa,
                               const QVector<LinhaDocumentoResultado>& linhas);

// The HTML copy of the income statement: one document per part, its title carrying the part's
// year; headings are the captions without outer blanks.
QString HtmlResultado(const ProgramaDemonstracoes& programa, const QVector<ParteResultado>& partes,
                      const QString& empresa);
