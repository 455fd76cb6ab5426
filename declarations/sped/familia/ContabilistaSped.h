#pragma once

#include "LeiauteSped.h"

#include <QSqlDatabase>

// 0100, the accountant of the SPED files (the single row of contabilista); a missing row, or one
// without name or municipality, is a failure of the register and gives no line.
QList<LinhaSped> Linha0100Sped(QSqlDatabase db, EscritorArquivo& e);
