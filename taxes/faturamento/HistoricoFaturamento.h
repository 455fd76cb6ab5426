#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QVector>

// The monthly gross revenue a company had before it kept its books here (HistFatSS), one row
// per month dated its last day. Amounts in cents.

struct FaturamentoMes {
    int mes = 0;
    int ano = 0;
    qint64 valor = 0;
};

// Every stored month of the company, in date order.
QVector<FaturamentoMes> LeFaturamentoAnterior(QSqlDatabase db, int empresa);

// Replaces every stored month of the company by these, in one transaction.
void GravaFaturamentoAnterior(QSqlDatabase db, int empresa, const QVector<FaturamentoMes>& meses);
