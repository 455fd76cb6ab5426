#include "ExisteTabela.h"

#include "Conexao.h"
#include "ExecutaSQL.h"

bool ExisteTabela(QSqlDatabase db, const QString& tabela)
{
    // The catalogue is read as any statement, so a failure to read it is reported, never taken
    // for a missing table.
    const QString sql =
        MotorDe(db) == Motor::SQLite
            ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                             "UPPER(name) = UPPER(?)")
            : QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = "
                             "ANY (current_schemas(false)) AND table_type = 'BASE TABLE' AND "
                             "UPPER(table_name) = UPPER(?)");
    return !ValorSQL(db, sql, {tabela}).isNull();
}
