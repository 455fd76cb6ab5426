#pragma once

#include "fiscalbooks/leitura/LinhasFiscais.h"

#include <QPair>

// The distinct CFOPs of one establishment's invoice taxes of one direction and one month, in
// code order, each with its description from the CFOP table (empty when the table lacks it).
QList<QPair<QString, QString>> CfopsDoMes(QSqlDatabase db, int empresa,
                                          const QString& estabelecimento, const QString& direcao,
                                          int mes, int ano);
