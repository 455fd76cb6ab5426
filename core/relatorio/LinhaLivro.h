#pragma once

#include <QStringList>
#include <QVector>

// One row of a book's list as the screen shows it (every cell a text, one blank when empty),
// with its amounts in cents beside the texts, so page totals are sums of cents.
struct LinhaLivro {
    QStringList celulas;
    qint64 entrada = 0; // money in, or debit
    qint64 saida = 0;   // money out, or credit
};

using LinhasLivro = QVector<LinhaLivro>;
