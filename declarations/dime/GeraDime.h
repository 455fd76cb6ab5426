#pragma once

#include "declarations/arquivo/EscritorArquivo.h"

#include <QDate>
#include <QSqlDatabase>

// The declaration's options as record 21 carries them: the code (first character) of each
// choice of the window.
struct OpcoesDime {
    QChar tipoDeclaracao = u'1', regimeApuracao = u'2', enquadramento = u'3';
    QChar transferenciaCredito = u'1', creditosPresumidos = u'2', movimento = u'3';
    QChar substitutoTributario = u'2', escritaContabil = u'1';
    QString trabalhadores = QStringLiteral("1");
};

struct PedidoDime {
    int empresa = 0;
    QString estabelecimento;
    QDate inicio, fim;
    OpcoesDime opcoes;
};

// The DIME file (Santa Catarina) of one establishment and month, closed by records 98 and 99.
EscritorArquivo GeraDime(QSqlDatabase db, const PedidoDime& pedido);

// The layout of its records, with the closing records 98 and 99 counted from the lines.
Leiaute LeiauteDime();
