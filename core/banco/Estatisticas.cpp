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
    QSqlQuery q(db);
    q.exec(QStringLiteral("ANALYZE ") + tabelasEColunas.join(u','));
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
