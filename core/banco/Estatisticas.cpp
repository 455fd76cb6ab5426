#include "Estatisticas.h"

#include "Conexao.h"
#include "ExecutaSQL.h"

#include <QSqlQuery>
#include <QStringList>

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
