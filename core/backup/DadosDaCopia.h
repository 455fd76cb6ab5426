#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// What a copy of the database holds of the user's data, so that no copy replaces one that holds
// more without the user's yes. The counts are the rows of the entries, the notes and the
// companies; each copy carries them beside it ("<copy>.contagem"), written when it is made.

struct DadosDoUsuario {
    qint64 lancamentos = 0;
    qint64 notas = 0;
    qint64 empresas = 0;
};

// The user's rows in the open database: three COUNTs (the engine reads an index of each table).
// Throws ErroBackup when they cannot be read.
DadosDoUsuario ContaDadosDoUsuario(QSqlDatabase db);

// "2.760 lançamentos, 240 notas fiscais e 2 empresas".
QString TextoDados(const DadosDoUsuario& dados);

// The file beside a copy that holds its counts.
QString ArquivoContagemCopia(const QString& copia);
// Writes that file (for the user only, like the copy); throws ErroBackup when it cannot.
void GravaContagemCopia(const QString& copia, const DadosDoUsuario& dados);

// The counts of a copy: its counts file; for a copy without one (older versions, or a stop
// before the file was written) that is an SQLite file, the copy opened read-only and counted.
// Empty when neither tells them (a PostgreSQL archive without its counts file, a file that does
// not open): such a copy is never replaced without the user's yes.
std::optional<DadosDoUsuario> DadosDaCopia(const QString& copia);

// The newest recovery of the SQLite file banco: the time in the name of the damaged file the
// recovery keeps beside it ("quillon.db.danificado-yyyyMMdd-HHmmss"); null when there is none.
QDateTime UltimaRecuperacao(const QString& banco);

// A new copy set against the copy it would replace.
struct ComparacaoCopia {
    QString copia;    // the copy it would replace
    QString separada; // where the new copy goes when it does not replace it
    DadosDoUsuario nova;
    std::optional<DadosDoUsuario> anterior; // empty: not known (see DadosDaCopia)
    QDateTime recuperacao; // a recovery of the live file made after the copy; null when none

    // Whether the new copy holds at least as much of every kind, with no recovery after the copy
    // it would replace: it replaces it without asking.
    bool cobre() const;
    // Why not, in the user's words, the old copy named by quem ("a cópia de hoje"): "o banco de
    // dados atual tem 2.760 lançamentos, e a cópia de hoje 3.000 lançamentos".
    QString motivo(const QString& quem) const;
};

// Sets the counts of a new copy against copia (the live SQLite file banco tells the recovery;
// empty on PostgreSQL, which has none); separada is carried as it is.
ComparacaoCopia ComparaComCopia(const DadosDoUsuario& nova, const QString& copia,
                                const QString& banco, const QString& separada);
