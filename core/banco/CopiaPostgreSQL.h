#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

// Loads rows into a table of a PostgreSQL connection with one COPY ... FROM STDIN, inside the
// connection's open transaction if there is one. Each row holds one text per column; an empty
// text is NULL, anything else the column's input text. Throws ErroBanco naming the table and the
// server's message; a failed copy leaves the table as it was.
void CopiaLinhasPostgreSQL(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
                           const QVector<QStringList>& linhas);
