#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <cmath>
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

// Whether the value fits its column without reading it: any value a text or binary column, a
// value already of the column's kind (a whole number for a number's column, a finite double for
// a decimal's, a flag, a date) the others. Inline: the rows' checks ask it of every value.
inline bool DoTipoDaColuna(TipoCampo tipo, const QVariant& valor)
{
    if (tipo == TipoCampo::Texto || tipo == TipoCampo::Binario)
        return true;
    // The type read from the variant's own record, without a call.
    switch (valor.data_ptr().typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return tipo == TipoCampo::Inteiro || tipo == TipoCampo::Duplo;
    case QMetaType::Double:
        return tipo == TipoCampo::Duplo &&
               std::isfinite(*static_cast<const double*>(valor.constData()));
    case QMetaType::Bool:
        return tipo == TipoCampo::SimNao;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return tipo == TipoCampo::Data || tipo == TipoCampo::DataHora;
    default:
        return false;
    }
}
