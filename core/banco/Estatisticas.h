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

// After a large write (an import), outside a transaction: PostgreSQL analyses the columns named of
// each table ("table (column, ...)"), those its reads filter and join by, as its autovacuum does
// only once a tenth of a table has changed: the rows of a company just written would be unknown to
// the planner until then. The sample is small and bounded (3,000 rows of as many pages a table),
// so the analysis costs the same in the 20th company of a server as in the 1st. SQLite refreshes
// its statistics at close (above): nothing here. A failure is ignored.
void AtualizaEstatisticas(QSqlDatabase db, const QStringList& tabelasEColunas);

// Whether PostgreSQL's statistics of tabela.coluna list every one of valores among the column's
// most common values (a company whose share of the rows the planner knows); true on SQLite, false
// when the read fails.
bool EstatisticasConhecem(QSqlDatabase db, const QString& tabela, const QString& coluna,
                          const QStringList& valores);
