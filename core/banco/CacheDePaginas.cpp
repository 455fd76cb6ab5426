#include "CacheDePaginas.h"

#include "Conexao.h"
#include "MotorNativo.h"

#include <sqlite3.h>

void LiberaCacheDePaginas(const QSqlDatabase& db)
{
    if (MotorDe(db) != Motor::SQLite)
        return;
    sqlite3* alca = AlcaSqlite(db);
    if (!alca)
        return;
    sqlite3_db_release_memory(alca);
    // The mapping's size asked (-1 reads it), set to none and back: the file is unmapped (its
    // pages stay in the system's cache) and mapped again on the next read. The engine leaves
    // it as it was while a statement still holds a mapped page.
    sqlite3_int64 mapeado = -1;
    if (sqlite3_file_control(alca, "main", SQLITE_FCNTL_MMAP_SIZE, &mapeado) != SQLITE_OK ||
        mapeado <= 0)
        return;
    sqlite3_int64 nenhum = 0;
    sqlite3_file_control(alca, "main", SQLITE_FCNTL_MMAP_SIZE, &nenhum);
    sqlite3_file_control(alca, "main", SQLITE_FCNTL_MMAP_SIZE, &mapeado);
}
