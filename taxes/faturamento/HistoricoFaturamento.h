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

// The months to fill for a company that started on inicio, seen in the year atual: from
// 1 January of the year before (or the start, when later) to 31 December of the year before.
int MesesEmAtividade(const QDate& inicio, int atual);

// The last twelve months (or fewer) brought to a year: their sum divided by their number and
// multiplied by 12; 0 without months.
qint64 FaturamentoAnualizado(const QVector<FaturamentoMes>& meses);
