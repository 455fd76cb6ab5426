#pragma once

#include <QSqlDatabase>
#include <QStringList>

// SQLite chooses its indexes from statistics stored in the file (sqlite_stat1); without them a
// ledger of one account scans the period's entries through the date index. These keep them
// current the way SQLite recommends. A server keeps its own statistics: the first two do nothing
// there.

// At open: analyses a file that has no statistics yet (a new or an older database).
void AnalisaSemEstatisticas(QSqlDatabase db);

// At close and after bulk work: refreshes the statistics of the tables whose size changed
// (PRAGMA optimize). A failure is ignored: statistics only speed queries up.
void AtualizaEstatisticas(QSqlDatabase db);

// After a large write into the tables named (an import, a save of many notes), outside a
// transaction: on SQLite as above; PostgreSQL analyses them (ANALYZE), as its autovacuum does
// only once a tenth of a table has changed, and the rows of a company just written would be
// unknown to the planner of the books until then. A failure is ignored.
void AtualizaEstatisticas(QSqlDatabase db, const QStringList& tabelas);
