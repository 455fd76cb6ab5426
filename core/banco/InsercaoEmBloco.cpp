#include "banco/InsercaoEmBloco.h"

#include "banco/Conexao.h"
#include "banco/ErroBanco.h"
#include "banco/MotorNativo.h"
#include "banco/Reconexao.h"
#include "banco/Transacao.h"

#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>

namespace {

// PostgreSQL takes up to 65535 values a statement; past a few thousand a longer statement saves
// no further round trips.
constexpr qsizetype ValoresPorComando = 4000;

struct FinalizaSqlite {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

// SQLite runs in the process: one prepared row statement, stepped once per row, costs less than
// parsing a statement of many rows. False with the engine's message on a refusal.
bool ExecutaSqlite(sqlite3* banco, const QByteArray& sql, const QList<QVariantList>& linhas,
                   QString& erro)
{
    sqlite3_stmt* bruto = nullptr;
    if (sqlite3_prepare_v2(banco, sql.constData(), int(sql.size()), &bruto, nullptr) != SQLITE_OK) {
        erro = QString::fromUtf8(sqlite3_errmsg(banco));
        return false;
    }
    std::unique_ptr<sqlite3_stmt, FinalizaSqlite> s(bruto);
    for (const QVariantList& linha : linhas) {
        if (!LigaValoresSqlite(banco, bruto, linha, erro))
            return false;
        if (sqlite3_step(bruto) != SQLITE_DONE) {
            erro = QString::fromUtf8(sqlite3_errmsg(banco));
            return false;
        }
        sqlite3_reset(bruto);
    }
    return true;
}

struct LiberaResultado {
    void operator()(PGresult* r) const { PQclear(r); }
};

// One statement of k rows on PostgreSQL, parameters by position ($1...).
bool ExecutaPostgreSQL(PGconn* c, const QByteArray& sql, const QVariantList& valores, QString& erro)
{
    const ParametrosPostgreSQL p(valores);
    std::unique_ptr<PGresult, LiberaResultado> r(PQexecParams(
        c, sql.constData(), p.quantos(), nullptr, p.ponteiros.data(), nullptr, nullptr, 0));
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) {
        erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        return false;
    }
    return true;
}

QByteArray TextoInsercao(const QString& tabela, const QStringList& colunas, qsizetype linhas,
                         bool numerados)
{
    QByteArray sql =
        "INSERT INTO " + tabela.toUtf8() + " (" + colunas.join(u',').toUtf8() + ") VALUES ";
    qsizetype n = 0;
    for (qsizetype l = 0; l < linhas; ++l) {
        sql += l ? ",(" : "(";
        for (qsizetype c = 0; c < colunas.size(); ++c) {
            if (c)
                sql += ',';
            sql += numerados ? '$' + QByteArray::number(++n) : QByteArray("?");
        }
        sql += ')';
    }
    return sql;
}

} // namespace

void InsereLinhas(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
                  const QList<QVariantList>& linhas)
{
    if (linhas.isEmpty() || colunas.isEmpty())
        return;
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    const qsizetype porComando =
        sqlite ? 1 : std::max<qsizetype>(1, ValoresPorComando / colunas.size());
    for (qsizetype inicio = 0; inicio < linhas.size();) {
        const qsizetype k = std::min(porComando, linhas.size() - inicio);
        const QByteArray sql = TextoInsercao(tabela, colunas, k, !sqlite);
        QString erro;
        const auto executa = [&] {
            if (sqlite)
                return ExecutaSqlite(AlcaSqlite(db), sql, linhas, erro);
            QVariantList valores;
            valores.reserve(k * colunas.size());
            for (qsizetype i = inicio; i < inicio + k; ++i)
                valores << linhas[i];
            return ExecutaPostgreSQL(AlcaPostgreSQL(db), sql, valores, erro);
        };
        if (!ExecutaComReconexao(db, TipoComando::Escrita, executa)) {
            const QString descricao = DescricaoErroSQL(QString::fromUtf8(sql), erro);
            RegistraFalhaNaTransacao(db.connectionName(), descricao);
            throw ErroBanco(descricao);
        }
        inicio = sqlite ? linhas.size() : inicio + k;
    }
}
