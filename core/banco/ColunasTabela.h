#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The columns of a table as the engine declares them, and whether a value fits its column the
// same way on both engines: SQLite keeps a text such as "abc" in a numeric column where
// PostgreSQL refuses the row, so a value is checked against its column's type before either
// engine sees it.

// A column's kind, from its declared type.
enum class TipoCampo { Inteiro, Duplo, SimNao, Data, DataHora, Texto, Binario };
TipoCampo TipoCampoDeclarado(const QString& tipoDeclarado);

struct Coluna {
    QString nome;
    TipoCampo tipo;
};

// The table's columns in their order, as the engine declares them.
QList<Coluna> ColunasDaTabela(QSqlDatabase db, const QString& tabela);

// Why the value does not fit a column of that kind, none when it does: a null fits every column;
// a number column takes a finite number, or a text that reads whole as one ("12.5", "-3"), a
// whole one when the column is of whole numbers; a yes/no column a boolean, 0 or 1; a date column
// a date, or its ISO text. Texts and binary columns take any value.
std::optional<QString> RecusaTipoColuna(TipoCampo tipo, const QVariant& valor);
