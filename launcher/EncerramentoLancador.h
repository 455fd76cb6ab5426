#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace launcher {

// The launcher's shut-down: this PC's company locks and the daily copy of the database.

// The folder Backup of the data folder, created when missing.
QString PastaCopiasDiarias();

// Deletes from pasta the daily copies (every generation, NomeCopiaDiaria) dated from 11 March
// 2014 to ten days before hoje, with the files beside them (CopiaDoArquivo); copies of the last
// nine days and files not named by such a date stay.
void ApagaCopiasAntigas(const QString& pasta, const QDate& hoje);

// Deletes this PC's rows of ControleEmpresaRede that no running program holds, of this user or
// another (LiberaEmpresasSemPrograma): the companies of the programs still open stay held.
// Answers how many rows went.
int LiberaEmpresasDestePC(QSqlDatabase db);

// Whether this PC keeps the daily copy: always on the local file, only on the server PC in LAN
// (EsteComputadorEhServidor).
bool FazCopiaDiaria();

// The copy of the day in the Backup folder, then the retention. The day's first close writes the
// day's first copy, which no later close replaces. A later close writes the day's final copy
// (replacing the final one before it) when its database holds at least as many entries, notes
// and companies as the newest of the two and was not recovered after it (ComparaComCopia);
// otherwise the copy is kept apart under a name of its own (GeracaoCopia::Separada), and the
// answer says which copy was kept, why, and where the new one is, after the indexes the copy's
// check had rebuilt (CopiaBanco). Empty when there is nothing to tell. Throws ErroBackup when the
// copy cannot be made.
QString CopiaDiaria(QSqlDatabase db, const QDate& hoje);

// The whole shut-down; the text of what failed, of the indexes the daily copy rebuilt and of a
// daily copy kept apart (empty when nothing needs telling). Every step runs.
QString EncerraLancador(QSqlDatabase db, const QDate& hoje);

} // namespace launcher
