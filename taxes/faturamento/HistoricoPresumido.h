#pragma once

#include <QSqlDatabase>
#include <QVector>

// The revenue history of a presumed-profit company (histfat): sales, services and cancellations
// of a month, in cents.
struct MesFaturamento {
    int mes = 0;
    int ano = 0;
    qint64 vendas = 0;
    qint64 servicos = 0;
    qint64 cancelamentos = 0;

    qint64 total() const { return vendas + servicos - cancelamentos; }
};

// Every row of the company, in date order.
QVector<MesFaturamento> LeHistoricoPresumido(QSqlDatabase db, int empresa);

// Replaces the company's whole history by these months, each dated its first day, in one
// transaction.
void GravaHistoricoPresumido(QSqlDatabase db, int empresa, const QVector<MesFaturamento>& meses);
