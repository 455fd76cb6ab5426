#pragma once

#include "nucleo/ProgramaDemonstracoes.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The HTML copies of the statements: one complete document per page, in the layout of the
// suite's report copies (a grey heading box, a dark title row and light rows).

struct CelulaHTML {
    QString texto;
    bool direita = false;
    bool negrito = false;
};
using LinhaHTML = QVector<CelulaHTML>;

// One page: the program's first line, the title, the heading lines and the rows under the
// column titles.
QString PaginaHTML(const ProgramaDemonstracoes& programa, const QString& titulo,
                   const QStringList& cabecalho, const QStringList& colunas,
                   const QVector<LinhaHTML>& linhas);
