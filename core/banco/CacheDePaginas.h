#pragma once

#include <QSqlDatabase>

// Gives back the memory an SQLite connection holds of the transactions it committed: the pages
// its cache keeps outside a transaction (the database file or its log holds them) and those of
// the database file its mapping made resident, mapped again as they are read. A long run of
// transactions, such as a batch of notes, then holds no more of them than one transaction
// touches, however large the file grows. Nothing on PostgreSQL, whose cache is the server's.
void LiberaCacheDePaginas(const QSqlDatabase& db);
