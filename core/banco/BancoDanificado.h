#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include "ErroBanco.h"

// A database whose file (SQLite) or storage (the PostgreSQL server) is damaged is told by its
// name, with what is damaged and the way forward, never by the engine's text alone.

// What the cheap look at an SQLite file finds damaged (its header is not a database's, it ends
// before the pages its header counts), or an empty text. A missing or empty file is not damaged.
// The header is read through the engine's own file layer, so the look is safe while a connection
// of this process has the file open: a handle of the program's own, closed meanwhile, would drop
// the process's locks on the file.
QString DanoNoCabecalhoSQLite(const QString& arquivo);
// The refusal of an SQLite file found damaged at its open (its header, or a page the quick check
// read): a recovery may bring back what can still be read (RecuperaBancoDanificado).
class ErroBancoDanificado : public ErroBanco {
public:
    using ErroBanco::ErroBanco;
};

// What DanoNoCabecalhoSQLite says of a file whose start is not a database's: nothing of it can be
// read.
inline const QString DanoNoInicio =
    QStringLiteral("o início do arquivo não é o de um banco de dados");

// The newest daily copy the launcher keeps in the data folder's Backup folder that carries its
// checksum (made whole) and holds the user's data, with its day in dia; empty when there is
// none. That is the newest day's first or final copy (the final one when the day has both); a
// copy kept apart, because its database held less than the day's copy or was recovered after
// it, only when no first or final copy of its day or a later day is there (then the latest
// made of the newest day's).
QString UltimaCopiaDiaria(QDate* dia = nullptr);

// Whether the engine's text reports damage: SQLite's "database disk image is malformed" and "file
// is not a database"; the server's SQLSTATE of data corruption (XX001) and index corruption
// (XX002).
bool MotorRelataDano(const QString& erroMotor);

// Whether the way forward of a damaged SQLite file offers the recovery: the launcher offers it at
// its open only where its check finds the damage and something can still be read.
enum class OfertaRecuperacao { AoAbrir, Nenhuma };

// The message for a damaged database: the database named (the file, or the database and its
// server), what is damaged, and the way forward: the last copy of the day kept by the launcher and
// how to restore it, and for an SQLite file with readable pages the recovery the launcher offers
// (never for a file whose start is gone: DanoNoInicio).
QString TextoBancoDanificado(const QSqlDatabase& db, const QString& dano,
                             OfertaRecuperacao oferta = OfertaRecuperacao::AoAbrir);
QString TextoArquivoDanificado(const QString& arquivo, const QString& dano,
                               OfertaRecuperacao oferta = OfertaRecuperacao::AoAbrir);

// Where the launcher's open will find the damage of this open SQLite database (its quick check
// fails), and so offer the recovery.
OfertaRecuperacao OfertaAoAbrir(QSqlDatabase db);

// The way forward alone: restore the last good copy, the newest daily copy named with its day.
QString TextoRestaureUltimaCopia();

// The engine's text of an error, the server's state of damage (XX001, XX002) after it in
// parentheses, as MotorRelataDano reads it.
QString TextoErroMotor(const QSqlError& erro);
QString TextoErroMotor(const QString& texto, const QString& estado);

// The text of a failed statement for the user (DescricaoErroSQL), or, when the engine reports
// damage, TextoBancoDanificado.
QString DescricaoErroBanco(const QSqlDatabase& db, const QString& sql, const QString& erroMotor);

// "1 problema", "3 problemas".
QString Problemas(int quantos);

// Runs the engine's quick check of every page of an open SQLite database (about a quarter of a
// second per 200 MB read from the cache) and throws ErroBanco with TextoBancoDanificado when it
// finds damage.
void ConfereBancoSQLite(QSqlDatabase db);

// What SQLite's integrity_check reports of an open database: each problem found, empty when the
// file is whole. A check that cannot run throws ErroBanco (ErroBancoDanificado when the engine
// reports damage).
QStringList ProblemasDoArquivo(QSqlDatabase db);

// Whether every problem reported is one of an index alone, out of step with its table's rows
// ("row 5 missing from index x", "wrong # of entries in index x"): the rows are whole and a
// rebuild of the indexes from them mends the file. Damaged pages are reported otherwise.
bool SoIndicesDanificados(const QStringList& problemas);

// Rebuilds every index of the open SQLite database from its tables (REINDEX) under the write lock,
// which the other programs wait for, then checks the whole file again. Throws
// ErroBancoDanificado when damage remains: its way forward offers the recovery only where the
// launcher's open will find the damage.
void ReconstroiIndices(QSqlDatabase db);

// What the user is told once the indexes were rebuilt, naming the file.
QString TextoIndicesReconstruidos(const QSqlDatabase& db);

// The whole check of an SQLite database (every page, row and index agreeing; about 6 s per 200 MB)
// before work that changes every company: throws as ConfereBancoSQLite. Damage of the indexes
// alone is mended on the way (ReconstroiIndices), and the answer says so: true when the indexes
// were rebuilt. A server checks its own pages as it reads them.
bool ConfereBancoInteiro(QSqlDatabase db);
