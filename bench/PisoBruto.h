#pragma once

// The floor of a bulk write through the engines' own C APIs on the connection's handle, nothing
// of the layer in between: the rows are turned into the engine's values before the clock starts,
// each table's statement is prepared once for the whole run, and every group of rows is one
// transaction, or all of them one (umaTransacao) (SQLite: the row statement stepped once per row;
// PostgreSQL: one COPY per table and group, or per table for the whole call in one transaction,
// its fastest way in). antesDoGrupo, when given, runs on the clock before each group's
// transaction (a floor that waits for what it overlaps with).

#include "bench/TurnosBench.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/MotorNativo.h"

#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <vector>

namespace bench {

// One value as the engine takes it.
struct ValorBruto {
    enum Tipo { Nulo, Inteiro, Real, Texto } tipo = Nulo;
    qint64 inteiro = 0;
    double real = 0;
    QByteArray texto; // for PostgreSQL every non-null value is text
};

inline ValorBruto ParaBruto(const QVariant& v, bool sqlite)
{
    ValorBruto b;
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull()) ||
        (v.typeId() == QMetaType::QDate && !v.toDate().isValid()))
        return b;
    switch (v.typeId()) {
    case QMetaType::Bool:
        b.tipo = ValorBruto::Inteiro;
        b.inteiro = v.toBool();
        b.texto = v.toBool() ? "true" : "false";
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        b.tipo = ValorBruto::Inteiro;
        b.inteiro = v.toLongLong();
        b.texto = QByteArray::number(b.inteiro);
        break;
    case QMetaType::Double:
        b.tipo = ValorBruto::Real;
        b.real = v.toDouble();
        b.texto = QByteArray::number(b.real, 'g', 17);
        break;
    case QMetaType::QDate:
        b.tipo = ValorBruto::Texto;
        b.texto = v.toDate().toString(Qt::ISODate).toUtf8();
        break;
    default:
        b.tipo = ValorBruto::Texto;
        b.texto = v.toString().toUtf8();
    }
    if (!sqlite && b.tipo != ValorBruto::Nulo)
        b.tipo = ValorBruto::Texto;
    return b;
}

// The rows of one table, in groups: grupos[g] holds the rows group g writes.
struct TabelaBruta {
    QString nome;
    QStringList colunas;
    std::vector<std::vector<std::vector<ValorBruto>>> grupos;
};

// "INSERT INTO t (colunas) VALUES (?, ...)": one row.
inline QByteArray TextoInsercaoBruta(const TabelaBruta& t)
{
    return "INSERT INTO " + t.nome.toUtf8() + " (" + t.colunas.join(u',').toUtf8() + ") VALUES (" +
           QStringList(t.colunas.size(), QStringLiteral("?")).join(u',').toUtf8() + ")";
}

inline void FalhaSqlite(sqlite3* banco)
{
    throw ErroBanco(QString::fromUtf8(sqlite3_errmsg(banco)));
}

inline void ExecutaSqliteBruto(sqlite3* banco, const char* sql)
{
    if (sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        FalhaSqlite(banco);
}

// Milliseconds the groups took on SQLite.
using AntesDoGrupo = std::function<void(size_t grupo)>;

inline qint64 PisoSqlite(QSqlDatabase db, const QList<TabelaBruta>& tabelas,
                         bool umaTransacao = false, const AntesDoGrupo& antesDoGrupo = {})
{
    sqlite3* banco = AlcaSqlite(db);
    std::vector<sqlite3_stmt*> comandos;
    for (const TabelaBruta& t : tabelas) {
        const QByteArray sql = TextoInsercaoBruta(t);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(banco, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK)
            FalhaSqlite(banco);
        comandos.push_back(s);
    }
    QElapsedTimer relogio;
    relogio.start();
    const CpuDoTrecho cpu;
    const size_t grupos = tabelas.first().grupos.size();
    for (size_t g = 0; g < grupos; ++g) {
        if (antesDoGrupo)
            antesDoGrupo(g);
        if (!umaTransacao || g == 0)
            ExecutaSqliteBruto(banco, "BEGIN IMMEDIATE");
        for (qsizetype k = 0; k < tabelas.size(); ++k) {
            sqlite3_stmt* s = comandos[k];
            for (const std::vector<ValorBruto>& linha : tabelas[k].grupos[g]) {
                for (size_t i = 0; i < linha.size(); ++i) {
                    const ValorBruto& v = linha[i];
                    const int p = int(i) + 1;
                    if (v.tipo == ValorBruto::Nulo)
                        sqlite3_bind_null(s, p);
                    else if (v.tipo == ValorBruto::Inteiro)
                        sqlite3_bind_int64(s, p, v.inteiro);
                    else if (v.tipo == ValorBruto::Real)
                        sqlite3_bind_double(s, p, v.real);
                    else
                        sqlite3_bind_text(s, p, v.texto.constData(), int(v.texto.size()),
                                          SQLITE_STATIC);
                }
                if (sqlite3_step(s) != SQLITE_DONE)
                    FalhaSqlite(banco);
                sqlite3_reset(s);
            }
        }
        if (!umaTransacao || g + 1 == grupos)
            ExecutaSqliteBruto(banco, "COMMIT");
    }
    const qint64 ms = relogio.elapsed();
    cpu.fim();
    for (sqlite3_stmt* s : comandos)
        sqlite3_finalize(s);
    return ms;
}

inline void VerificaPg(PGconn* c, PGresult* r)
{
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok)
        throw ErroBanco(QString::fromUtf8(PQerrorMessage(c)));
}

// One value in COPY's text format.
inline void PoeNaCopia(QByteArray& dados, const ValorBruto& v)
{
    if (v.tipo == ValorBruto::Nulo) {
        dados += "\\N";
        return;
    }
    for (char ch : v.texto) {
        switch (ch) {
        case '\\':
            dados += "\\\\";
            break;
        case '\t':
            dados += "\\t";
            break;
        case '\n':
            dados += "\\n";
            break;
        case '\r':
            dados += "\\r";
            break;
        default:
            dados += ch;
        }
    }
}

// Milliseconds the groups took on PostgreSQL, through its fastest way in: each table's rows of a
// group sent as one COPY, or of all the groups when they are one transaction, its data formatted
// before the clock starts.
inline qint64 PisoPostgreSQL(QSqlDatabase db, const QList<TabelaBruta>& tabelas,
                             bool umaTransacao = false, const AntesDoGrupo& antesDoGrupo = {})
{
    PGconn* c = AlcaPostgreSQL(db);
    const size_t grupos = umaTransacao ? 1 : tabelas.first().grupos.size();
    std::vector<QByteArray> comandos;
    std::vector<std::vector<QByteArray>> dados; // [table][group]
    for (const TabelaBruta& t : tabelas) {
        comandos.push_back("COPY " + t.nome.toUtf8() + " (" + t.colunas.join(u',').toUtf8() +
                           ") FROM STDIN");
        auto& daTabela = dados.emplace_back(grupos);
        for (size_t g = 0; g < t.grupos.size(); ++g) {
            const auto& grupo = t.grupos[g];
            QByteArray& d = daTabela[umaTransacao ? 0 : g];
            for (const std::vector<ValorBruto>& linha : grupo) {
                for (size_t i = 0; i < linha.size(); ++i) {
                    if (i)
                        d += '\t';
                    PoeNaCopia(d, linha[i]);
                }
                d += '\n';
            }
        }
    }
    QElapsedTimer relogio;
    relogio.start();
    const CpuDoTrecho cpu;
    for (size_t g = 0; g < grupos; ++g) {
        if (antesDoGrupo)
            antesDoGrupo(g);
        VerificaPg(c, PQexec(c, "BEGIN"));
        for (qsizetype k = 0; k < tabelas.size(); ++k) {
            const QByteArray& d = dados[k][g];
            if (d.isEmpty())
                continue;
            PGresult* r = PQexec(c, comandos[k].constData());
            const bool copia = PQresultStatus(r) == PGRES_COPY_IN;
            PQclear(r);
            if (!copia || PQputCopyData(c, d.constData(), int(d.size())) != 1 ||
                PQputCopyEnd(c, nullptr) != 1)
                throw ErroBanco(QString::fromUtf8(PQerrorMessage(c)));
            VerificaPg(c, PQgetResult(c));
            while (PGresult* resto = PQgetResult(c))
                PQclear(resto);
        }
        VerificaPg(c, PQexec(c, "COMMIT"));
    }
    cpu.fim();
    return relogio.elapsed();
}

} // namespace bench
