#pragma once

#include "chart/plano/RegimePlano.h"
#include "declarations/arquivo/EscritorArquivo.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// What a digital journal file is made of: the company and its chart variant, the bookkeeping
// period (within one calendar year), the book's number and the header choices of the window.
struct PedidoEcd {
    int empresa = 0;
    VariantePlano variante;
    QDate inicio, fim;
    QString numeroLivro;
    bool substituto = false;   // purpose "1 - Arquivo substituto"
    QString reciboSubstituido; // of the file replaced
    int situacaoInicio = 0;    // 0 normal, 1 opening, 2 start of the obligation
    QString situacaoEspecial;  // "1" to "5", empty for none
    QDate hoje;                // the day the file is made (certificate number by default)
};

// The digital journal of a closed year: block 0 (the company), block I (chart, monthly trial
// balances, journal, balances before the closing), block J (statements, notes, closing term,
// signatories), block K without data and block 9. The line totals of the opening and closing
// terms are those of the finished file. A missing row (chart account, link, representative) is
// a failure of the file, never a line left out.
EscritorArquivo GeraEcd(QSqlDatabase db, const PedidoEcd& p);

// "SPED Contábil - ", the company (every "/" a "-"), a blank, the book number and the moment,
// "dd-mm-yyyy hhmmss", then ".txt".
QString NomeArquivoEcd(const QString& nomeEmpresa, const QString& numeroLivro,
                       const QDateTime& agora);
