#include "Estatisticas.h"

#include "Conexao.h"
#include "ExecutaSQL.h"

#include <QSqlQuery>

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
