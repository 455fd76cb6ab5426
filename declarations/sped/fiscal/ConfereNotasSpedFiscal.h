#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>

// The notes issued in the period whose entry or exit date comes before their issue date, each as
// "model/series/number (emissão dd/mm/yyyy, entrada/saída dd/mm/yyyy)"; cancelled, denied and
// voided notes carry no dates in the file and are left out. C100 cannot carry such a DT_E_S.
QStringList NotasComSaidaAntesDaEmissao(QSqlDatabase db, int empresa, const QDate& inicio,
                                        const QDate& fim);
