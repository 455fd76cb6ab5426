#pragma once

#include <QSqlDatabase>

// SQLite chooses its indexes from statistics stored in the file (sqlite_stat1); without them a
// ledger of one account scans the period's entries through the date index. These keep them
// current the way SQLite recommends. A server keeps its own statistics (autovacuum): both do
// nothing there, and no read of the books rests on when the server took them.

// At open: analyses a file that has no statistics yet (a new or an older database).
void AnalisaSemEstatisticas(QSqlDatabase db);

// At close and after bulk work: refreshes the statistics of the tables whose size changed
// (PRAGMA optimize). A failure is ignored: statistics only speed queries up.
void AtualizaEstatisticas(QSqlDatabase db);

