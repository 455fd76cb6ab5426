#include "Estatisticas.h"

#include "Conexao.h"
#include "ExecutaSQL.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

void AnalisaSemEstatisticas(QSqlDatabase db)
{
    if (MotorDe(db) != Motor::SQLite)
        return;
    if (ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                                    "name = 'sqlite_stat1'"))
            .toInt() == 0)
        ExecutaSQL(db, QStringLiteral("ANALYZE"));
}

void AtualizaEstatisticas(QSqlDatabase db)
{
    if (!db.isOpen() || MotorDe(db) != Motor::SQLite)
        return;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA optimize"));
}

void AtualizaEstatisticas(QSqlDatabase db, const QStringList& tabelasEColunas)
{
    if (!db.isOpen() || MotorDe(db) != Motor::PostgreSQL)
        return;
    // An analysis samples 300 rows per point of the statistics target, each from its own page
    // of the whole table: at the default target (100) up to 30,000 pages a table, which the
    // tables of a server of many companies pass long before one company's rows do, so the
    // analysis after one company's write would cost more with every company beside it. At 10 it
    // reads up to 3,000 pages a table whatever the server holds, and still finds the share of
    // every company the planner must tell apart (a twentieth of a table is some 150 rows of the
    // sample); autovacuum refines the rest at its own target once a tenth of a table changed.
    QSqlQuery q(db);
    q.exec(QStringLiteral("SET default_statistics_target = 10"));
    q.exec(QStringLiteral("ANALYZE ") + tabelasEColunas.join(u','));
    q.exec(QStringLiteral("RESET default_statistics_target"));
}

bool EstatisticasConhecem(QSqlDatabase db, const QString& tabela, const QString& coluna,
                          const QStringList& valores)
{
    if (MotorDe(db) != Motor::PostgreSQL)
        return true;
    // The list as text: "{901,902}"; a failed read knows nothing.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT CAST(most_common_vals AS TEXT) FROM pg_stats WHERE "
                             "tablename = ? AND attname = ?"));
    q.addBindValue(tabela.toLower());
    q.addBindValue(coluna.toLower());
    if (!q.exec() || !q.next())
        return false;
    QString lista = q.value(0).toString();
    lista.remove(u'{').remove(u'}');
    const QStringList conhecidos = lista.split(u',', Qt::SkipEmptyParts);
    return std::all_of(valores.cbegin(), valores.cend(),
                       [&conhecidos](const QString& v) { return conhecidos.contains(v); });
}
