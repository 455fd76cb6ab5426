#pragma once

#include "LivroCaixa.h"

#include <QString>

// The HTML copy of the cash book: one complete document for every 55 rows, each followed by
// "<br/>", the last carrying the totals; no rows give no document.
QString HTMLLivroCaixa(const LivroCaixa& livro, const QString& empresa, const QString& periodo);
