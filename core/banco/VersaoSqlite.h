#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

// On SQLite, what the write rule proved outside a transaction stands on the data version of the
// connection's database: a counter the engine moves with each commit of the connection and, when
// a statement of the connection begins, once for every commit of another connection it finds
// since its last one. The counter is read without a statement and without a lock; it is current
// only as of the connection's last statement, so a write that relies on it is watched at its own
// commit, where the engine has already looked at the other connections' work.

// Marks the data version as it stands now (a statement runs, so another connection's commit
// before this is seen), for a proof made after it. False, nothing marked, when the engine cannot
// tell.
bool MarcaVersaoDaProva(const QSqlDatabase& db);
// The mark as far as the connection has seen, without a statement: none made (or forgotten),
// standing (no commit of another connection found since, no commit of its own except those of
// ExecutaVigiada that found it standing), or moved.
enum class MarcaDaVersao { Nenhuma, Firme, Movida };
MarcaDaVersao EstadoDaMarca(const QSqlDatabase& db);
// Whether the connection has a mark, standing or not.
bool TemMarcaDaVersao(const QString& nomeConexao);
// Runs a statement that begins a read, so the data version counts every commit of another
// connection made before now (for a write whose commit ExecutaVigiada cannot watch); the mark
// is forgotten when it cannot run.
void AtualizaVersaoDados(const QSqlDatabase& db);
// Forgets the connection's mark (the connection forgotten or made again).
void EsqueceVersaoDaProva(const QString& nomeConexao);

// What a statement run by ExecutaVigiada did.
enum class EscritaVigiada {
    Feita,   // it ran
    Falhou,  // the database refused it
    Recusada // its commit found the mark moved: undone, nothing written
};

// Runs one statement (`executa`, which answers whether it ran) with the connection's commits
// watched. With `exigeMarca`, a commit that finds the mark moved is undone (Recusada); only the
// statement's first commit is watched, so a statement that commits row by row never has half its
// rows undone. A statement that committed once, at the mark, carries the mark over its own
// commit; any other commit leaves the mark as it is, to be found moved.
EscritaVigiada ExecutaVigiada(const QSqlDatabase& db, bool exigeMarca,
                              const std::function<bool()>& executa);
