#pragma once

#include <QString>

// A situation's code of three ASCII digits as its number, -1 for any other text: the codes are
// told apart, and the tables below looked up, without comparing or hashing texts.
int NumeroDoCodigo(const QString& codigo);

// The base indicator of an item's tax in the fiscal registers ("1" with credit, "2" exempt or
// not taxed, "3" other; empty when the code is not in the table), from the three-character ICMS
// CST or CSOSN and the three-character IPI CST ("050").
QString BuscaBaseICMS(const QString& codigo);
QString BuscaBaseIPI(const QString& codigo);
