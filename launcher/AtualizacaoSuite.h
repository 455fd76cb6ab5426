#pragma once

#include <QDate>
#include <QString>

class frmAtualizacao;

namespace launcher {

// The launcher's work of the update window: the notice board at every showing; at most once a
// day (Update.ini) the SELIC rates, the UPF row, the suite's database script, the start sound
// when it is missing and the version checks; then, when the update server publishes a newer suite
// version, the signed updater is downloaded and started and the launcher ends. Files in the data
// folder: Update.ini ([UPDATE] Date, dd/mm/yyyy), NVersao.ini and NVersaoPagrix.ini ([VERSAO]
// NVersao, x.y.z).

// Whether the published version is newer than the installed one, part by part as numbers
// (2.1.10 is newer than 2.1.9); any version is newer than an empty one.
bool VersaoPublicadaMaisNova(const QString& publicada, const QString& instalada);

// The date of Update.ini, written first with yesterday's date when the file is missing; an
// invalid date when the file holds something else.
QDate DataUltimaVerificacao(const QDate& hoje);

// The installed version of NVersao.ini (or another such file), written first as "0.0.0".
QString VersaoInstalada(const QString& arquivo);

// The installation step: fetches the published suite version and, when it is newer than the
// installed one, downloads the updater "atualizavarnel.exe" and its detached signature
// (".sig", base64). Only an updater whose signature verifies with the update key of the
// settings is kept, made executable and started, and NVersao.ini set to the new version; then
// the answer is true. A failed download or signature shows "Não foi possível realizar uma ou
// mais atualizações." and leaves nothing behind.
bool InstalaAtualizacaoSuite(frmAtualizacao& janela);

// The modules' versions of Version.ini ([MODS] D, the number of modules; one section per module,
// "1" to D, with name, filename, link and version). The file is written first, with the four
// programs of the suite at version 0.0.0, when it is missing. Each module whose page
// "versao<link>.asp" publishes a newer version (numerically) joins the window's list as
// "   <name> v <version>". Nothing in the launcher calls it.
void CarregaListaUpd(frmAtualizacao& janela);

// The whole work, as the update window runs it.
void TrabalhoAtualizacaoLancador(frmAtualizacao& janela, const QDate& hoje);

// After a restore: Update.ini and the suite's script are deleted, and the update window then
// checks and applies the script afresh.
void EsqueceAtualizacoes();

// Shows the update window modally and returns once it has closed itself.
void MostraAtualizacaoModal();

} // namespace launcher
