#pragma once

#include "books/relatorio/TextoHTML.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The HTML copies of the statements, written with the reports' HTML text.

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
