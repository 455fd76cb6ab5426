#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>
#include <functional>

struct pg_conn;

// Runs `comando`, a COPY ... FROM STDIN, on the connection and sends it `linhas` rows, each
// appended to the data by `poeLinha(dados, i)`. The data goes in small pieces, so the server
// inserts rows while the next ones are formatted. False with the server's message in `erro`.
bool EnviaCopiaPostgreSQL(pg_conn* conexao, const QByteArray& comando, qsizetype linhas,
                          const std::function<void(QByteArray&, qsizetype)>& poeLinha,
                          QString& erro);

// Loads rows into a table of a PostgreSQL connection with one COPY ... FROM STDIN, inside the
// connection's open transaction if there is one. Each row holds one text per column; an empty
// text is NULL, anything else the column's input text. Throws ErroBanco naming the table and the
// server's message; a failed copy leaves the table as it was.
void CopiaLinhasPostgreSQL(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
                           const QVector<QStringList>& linhas);
