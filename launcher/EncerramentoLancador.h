#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace launcher {

// The launcher's shut-down: this PC's company locks and the daily copy of the database.

// The folder Backup of the data folder, created when missing.
QString PastaCopiasDiarias();

// "16-12-2025.Backup": the day as dd-MM-yyyy.
QString NomeCopiaDiaria(const QDate& dia);

// Deletes from pasta the daily copies dated from 11 March 2014 to ten days before hoje; copies
// of the last nine days and files not named by such a date stay.
void ApagaCopiasAntigas(const QString& pasta, const QDate& hoje);

// Deletes this PC's rows of ControleEmpresaRede that no running program holds, of this user or
// another (LiberaEmpresasSemPrograma): the companies of the programs still open stay held.
// Answers how many rows went.
int LiberaEmpresasDestePC(QSqlDatabase db);

// Whether this PC keeps the daily copy: always on the local file, only on the server PC in LAN
// (EsteComputadorEhServidor).
bool FazCopiaDiaria();

// The copy of the day in the Backup folder (replacing an earlier one of the day), then the
// retention. Throws ErroBackup when the copy cannot be made; true when its check had the
// database's indexes rebuilt (CopiaBanco).
bool CopiaDiaria(QSqlDatabase db, const QDate& hoje);

// The whole shut-down; the text of what failed, and of the indexes the daily copy rebuilt (empty
// when there is nothing to tell). Every step runs.
QString EncerraLancador(QSqlDatabase db, const QDate& hoje);

} // namespace launcher
