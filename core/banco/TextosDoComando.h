#pragma once

#include <QString>
#include <QVariantList>

// The texts a statement of its own SQL writes (a window's INSERT or UPDATE with "?" values),
// each checked against the width of the column it goes into (LarguraDaColuna,
// core/numeros/FaixasCampos.h) before the statement runs: throws ErroBanco with the first
// refusal, naming the column and the table as the user knows them. A value goes into a column
// when it stands alone for it: "INSERT INTO t (a, b) VALUES (?, ?)", "UPDATE t SET a = ?"; the
// other values (a condition's, a part of an expression) are left to their statements. The columns
// of a statement text are found once per thread, as the writers' ranges are.
void ExigeTextosDoComando(const QString& sql, const QVariantList& valores);
