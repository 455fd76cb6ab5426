#pragma once

#include "Leiaute.h"

#include <QByteArray>
#include <QStringList>

// The structural check of a declaration file against its layout: no BOM, CR LF after every
// line and nowhere else, every line of a known register with the width (fixed-width layouts)
// or the field count (separated layouts) of its table, digits alone in its numeric fields, and
// the closing registers as recomputed from the lines. Answers what is wrong, empty when the file
// passes.
QStringList ConfereArquivo(const Leiaute& leiaute, const QByteArray& conteudo);
