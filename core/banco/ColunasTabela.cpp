/*
 * Reads a table's columns from the engine's catalog, reduces each declared type to a TipoCampo,
 * and words for the user why a value does not fit that kind. A refusal is the returned text and
 * nullopt is acceptance. The value itself is read only once the cheap type test and the null test
 * have not settled the matter.
 */
#include "ColunasTabela.h"

#include "Conexao.h"
#include "ExecutaSQL.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <cmath>

using namespace Qt::StringLiterals;

TipoCampo TipoCampoDeclarado(const QString& tipoDeclarado)
{
    // The first match wins, so the order counts: DATETIME holds DATE and must be tested before it.
    // A type that matches nothing, an empty one included, ends as Texto, which takes any value.
    const QString t = tipoDeclarado.toUpper();
    if (t.contains(QLatin1String("BOOL")))
        return TipoCampo::SimNao;
    if (t.contains(QLatin1String("TIMESTAMP")) || t.contains(QLatin1String("DATETIME")))
        return TipoCampo::DataHora;
    if (t.contains(QLatin1String("DATE")))
        return TipoCampo::Data;
    if (t.contains(QLatin1String("INT")))
        return TipoCampo::Inteiro;
    for (const char* numero : {"DOUBLE", "REAL", "FLOAT", "NUMERIC", "DECIMAL", "CURRENCY"})
        if (t.contains(QLatin1String(numero)))
            return TipoCampo::Duplo;
    if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BYTEA")))
        return TipoCampo::Binario;
    return TipoCampo::Texto;
}

QList<Coluna> ColunasDaTabela(QSqlDatabase db, const QString& tabela)
{
    // The table's name is bound as a value on both engines. PostgreSQL's catalog keeps unquoted
    // names in lower case, hence toLower. A table the catalog does not list gives an empty list.
    QSqlQuery q =
        MotorDe(db) == Motor::SQLite
            ? ExecutaSQL(db,
                         QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"),
                         {tabela})
            : ExecutaSQL(
                  db,
                  QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = ? "
                                 "ORDER BY ordinal_position"),
                  {tabela.toLower()});
    QList<Coluna> colunas;
    while (q.next())
        colunas.append({q.value(0).toString(), TipoCampoDeclarado(q.value(1).toString())});
    return colunas;
}

namespace {

bool Nulo(const QVariant& v)
{
    // In Qt 6 a variant holding a null QString is not null itself, so the text is asked too. An
    // empty text that is not null goes on to the checks, and a number column refuses it.
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
}

// The number the value stands for: a number, or a text that reads whole as one.
std::optional<double> NumeroDoValor(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double: // most of a note's further columns, read in place
        return v.value<double>();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Bool:
        return v.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        // The C locale's reading: "12.5" passes, "12,5" and "" do not. "inf" and "nan" do read as
        // numbers, which is why the caller tests for a finite one.
        const double d = v.toString().toDouble(&ok);
        return ok ? std::optional(d) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QString Citado(const QVariant& v)
{
    QString texto = v.toString();
    if (texto.size() > 40)
        texto = texto.left(40) + u"..."_s;
    return u'"' + texto + u'"';
}

} // namespace

std::optional<QString> RecusaTipoColuna(TipoCampo tipo, const QVariant& valor)
{
    if (DoTipoDaColuna(tipo, valor))
        return std::nullopt;
    if (Nulo(valor))
        return std::nullopt;
    switch (tipo) {
    case TipoCampo::Inteiro:
    case TipoCampo::Duplo: {
        const std::optional<double> n = NumeroDoValor(valor);
        if (!n || !std::isfinite(*n))
            return Citado(valor) + u" não é um número"_s;
        // The value counts, not its type: 3.0 and "3.0" fit a column of whole numbers, 3.5 does
        // not.
        if (tipo == TipoCampo::Inteiro && *n != std::trunc(*n))
            return Citado(valor) + u" não é um número inteiro"_s;
        return std::nullopt;
    }
    case TipoCampo::SimNao: {
        const std::optional<double> n = NumeroDoValor(valor);
        // The texts "0" and "1" pass too, read as numbers.
        if (valor.typeId() == QMetaType::Bool || (n && (*n == 0 || *n == 1)))
            return std::nullopt;
        return Citado(valor) + u" não é sim ou não (0 ou 1)"_s;
    }
    case TipoCampo::Data:
    case TipoCampo::DataHora: {
        if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
            return std::nullopt;
        // Either ISO form serves both kinds, so a date column also takes a text with a time.
        const QString texto = valor.toString().trimmed();
        if (valor.typeId() == QMetaType::QString &&
            (QDate::fromString(texto, Qt::ISODate).isValid() ||
             QDateTime::fromString(texto, Qt::ISODate).isValid()))
            return std::nullopt;
        return Citado(valor) + u" não é uma data"_s;
    }
    // DoTipoDaColuna has already accepted these two; they stand here to complete the switch.
    case TipoCampo::Texto:
    case TipoCampo::Binario:
        return std::nullopt;
    }
    return std::nullopt;
}
