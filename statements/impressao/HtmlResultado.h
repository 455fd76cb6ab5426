#pragma once

#include "ImpressaoResultado.h"

#include <QString>

// The HTML copy of the income statement: one document per part, its title carrying the part's
// year. Headings (captions without outer blanks) have their caption on the left and their amount
// on the right, in bold; indented rows the reverse, plain.
QString HtmlResultado(const ProgramaDemonstracoes& programa, const QVector<ParteResultado>& partes,
                      const QString& empresa);
