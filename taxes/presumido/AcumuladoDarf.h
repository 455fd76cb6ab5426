#pragma once

#include "Apuracao.h"
#include "CreditosAno.h"
#include "Periodo.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVector>

// A DARF is issued only from R$ 10,00 (Lei 9.430/1996, art. 68): a period's amount under it is
// not paid but added to the same tax code's next period, and so on until the sum reaches it.
inline constexpr qint64 MinimoDARF = 1000;

// The amount carried into a period from the amounts due of the periods before it, in cents, the
// nearest first (a negative amount counts as nothing due).
qint64 AcumuladoAbaixoDoMinimo(const QVector<qint64>& anteriores);

// What each tax code carries into a period.
struct AcumuladoDARF {
    qint64 irpj = 0, csll = 0, pis = 0, cofins = 0;
};

// The amounts the company's periods before this one left under the minimum: the IRPJ and the
// CSLL of the quarters, or the PIS and the COFINS of the months (mes other than 0), each
// computed as its window computes it without typed amounts. The walk goes back to the first
// period that reached the minimum alone, at most to January of the previous year and never
// before the month the activity started. doAno holds the credits of the period's year.
AcumuladoDARF LeAcumuladoDARF(QSqlDatabase db, int empresa, const PeriodoApuracao& periodo,
                              const QDate& inicioAtividade, const QDate& hoje,
                              const CreditosAno& doAno);

// The caption of the row of the slip: "<TRIBUTO> A RECOLHER NO DARF", or, for an amount under the
// minimum that prints no slip, that it is carried to the next period.
QString LegendaDARF(const QString& tributo, qint64 aRecolher);

// Appends to a computation the two rows of its DARF: the amount carried from earlier periods
// and the amount of the slip, the row due plus the carried; answers the row of the slip.
int AcrescentaLinhasDARF(TabelaApuracao& tabela, const QString& tributo, int linhaDevida,
                         qint64 acumulado);
