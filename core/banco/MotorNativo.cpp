#include "banco/MotorNativo.h"

#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"

#include <QDate>
#include <QLocale>
#include <QSqlDriver>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace {

template <typename T> T* Alca(const QSqlDatabase& db, const char* tipo, const char* outroTipo)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || (qstrcmp(h.typeName(), tipo) != 0 && qstrcmp(h.typeName(), outroTipo) != 0))
        throw ErroBanco(QStringLiteral("A conexão não tem o manipulador do banco de dados."));
    return *static_cast<T* const*>(h.constData());
}

bool Nulo(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isNull();
    case QMetaType::QByteArray:
        return v.toByteArray().isNull();
    case QMetaType::QDate:
        return !v.toDate().isValid();
    default:
        return false;
    }
}

bool Inteiro(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool Real(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

QByteArray TextoPostgreSQL(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? "true" : "false";
    if (Inteiro(v))
        return QByteArray::number(v.toLongLong());
    if (Real(v))
        return QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate).toUtf8();
    return v.toString().toUtf8();
}

} // namespace

sqlite3* AlcaSqlite(const QSqlDatabase& db)
{
    return Alca<sqlite3>(db, "sqlite3*", "sqlite3*");
}

pg_conn* AlcaPostgreSQL(const QSqlDatabase& db)
{
    // The driver names libpq's connection by its struct tag or by its typedef.
    return Alca<pg_conn>(db, "pg_conn*", "PGconn*");
}

bool LigaValoresSqlite(sqlite3* banco, sqlite3_stmt* comando, const QVariantList& valores,
                       QString& erro)
{
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant v = ValorParaMotor(valores[i], true);
        int r = SQLITE_OK;
        if (Nulo(v))
            r = sqlite3_bind_null(comando, i + 1);
        else if (Inteiro(v))
            r = sqlite3_bind_int64(comando, i + 1, v.toLongLong());
        else if (Real(v))
            r = sqlite3_bind_double(comando, i + 1, v.toDouble());
        else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            r = sqlite3_bind_blob(comando, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else {
            // The file keeps UTF-8: converted here, faster than by the engine.
            const QByteArray t = v.toString().toUtf8();
            r = sqlite3_bind_text(comando, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        if (r != SQLITE_OK) {
            erro = QString::fromUtf8(sqlite3_errmsg(banco));
            return false;
        }
    }
    return true;
}

ParametrosPostgreSQL::ParametrosPostgreSQL(const QVariantList& valores)
    : textos(valores.size()), ponteiros(valores.size(), nullptr)
{
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const QVariant v = ValorParaMotor(valores[i], false);
        if (Nulo(v))
            continue;
        textos[i] = TextoPostgreSQL(v);
        ponteiros[i] = textos[i].constData();
    }
}

QByteArray NumeraMarcadores(const QString& sql)
{
    const QByteArray texto = sql.toUtf8();
    QByteArray saida;
    saida.reserve(texto.size() + texto.size() / 4);
    char aspa = 0;
    int n = 0;
    for (const char c : texto) {
        if (aspa) {
            if (c == aspa)
                aspa = 0;
        } else if (c == '\'' || c == '"') {
            aspa = c;
        } else if (c == '?') {
            saida += '$' + QByteArray::number(++n);
            continue;
        }
        saida += c;
    }
    return saida;
}
