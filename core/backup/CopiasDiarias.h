#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// The names of the daily copies the launcher keeps in the data folder's Backup folder. A day has
// generations: its first copy, made at the day's first close and kept until the copies of the
// day age out; the day's final copy, which later closes of the day replace; and copies kept
// apart, one per close whose database holds less than the day's copy (or was recovered after
// it), never replacing it.
enum class GeracaoCopia { Primeira, Final, Separada };

// What every daily copy's name ends with.
inline const QString SufixoCopiaDiaria = QStringLiteral(".Backup");

// "16-12-2025.Backup", "16-12-2025 final.Backup", "16-12-2025 separada 14h30m15.Backup" (the
// time of the close, for a copy kept apart).
QString NomeCopiaDiaria(const QDate& dia, GeracaoCopia geracao = GeracaoCopia::Primeira,
                        const QTime& hora = {});

struct CopiaDiariaLida {
    QDate dia;
    GeracaoCopia geracao;
};

// The day and generation of a daily copy's file name; empty for any other name.
std::optional<CopiaDiariaLida> LeNomeCopiaDiaria(const QString& nome);

// The name of the copy a file of the Backup folder belongs to: the copy itself, or the copy whose
// checksum, counts or unfinished copy (".parcial" and SQLite's files beside it) the file holds.
QString CopiaDoArquivo(const QString& nome);
