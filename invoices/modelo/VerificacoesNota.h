#pragma once

#include "NotaFiscal.h"
#include "Referencias.h"

#include <QSqlDatabase>
#include <QString>

// The codes of a tax row, checked against the reference tables: the CFOP must be an operation
// of `cfop` (not a group heading) whose first digit agrees with the direction (1-3 for "E", 5-7
// for "S"); an ICMS CST must be in the list 'CST' or be a CSOSN; an IPI CST in 'CST_IPI' (a
// three-digit "050", as imports write it, reads as "50").
bool CfopValido(Referencias& r, const QString& indicadorES, const QString& cfop);
bool CstValido(Referencias& r, const QString& tributo, const QString& cst);
bool CfopValido(QSqlDatabase db, const QString& indicadorES, const QString& cfop);
bool CstValido(QSqlDatabase db, const QString& tributo, const QString& cst);

// The refusal of one tax row (its number from 1), or an empty text when its codes are valid: a
// CFOP of the other direction or not in its table, a CST not in its list, an IPI CST of the other
// direction (entries 00 to 49, exits 50 to 99).
QString RecusaTributo(Referencias& r, const QString& indicadorES, const TributoItem& t, int linha);
QString RecusaTributo(QSqlDatabase db, const QString& indicadorES, const TributoItem& t, int linha);

// The first refusal among the note's tax rows, or an empty text.
QString RecusaTributos(Referencias& r, const NotaFiscal& nota);
