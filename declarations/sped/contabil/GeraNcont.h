#pragma once

#include "declarations/arquivo/EscritorArquivo.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The reduced accounting file: the company (0000), the block opener (I001), the ordinary chart
// (I050), the period (I150) and the entries of the period (I200), without counters or closers.
struct PedidoNcont {
    int empresa = 0;
    QDate inicio, fim;
    QString situacaoEspecial; // first character of the special situation, empty for none
    QDate hoje;               // date of the chart lines
};

EscritorArquivo GeraNcont(QSqlDatabase db, const PedidoNcont& p);

// The layout of that file.
Leiaute LeiauteNcont();
