#pragma once

#include "DadosDaCopia.h"
#include "core/banco/Conexao.h"
#include "core/rede/Rede.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>
#include <stdexcept>

// Copies of the whole database: the local backup into a folder of the user's choice, its upload
// by FTP, and the restore of such a copy over the live database. LOCAL mode copies the SQLite
// file with SQLite's online backup (safe while the program runs); LAN mode writes pg_dump's
// archive of the server's database and restores it with pg_restore. The password never goes on
// a command line: the tools read the installation's password file, as the connection does.

// A backup or a restore that could not be done; the text says what failed.
class ErroBackup : public std::runtime_error {
public:
    explicit ErroBackup(const QString& descricao)
        : std::runtime_error(descricao.toStdString()), descricao_(descricao)
    {
    }
    const QString& descricao() const { return descricao_; }

private:
    QString descricao_;
};

// Work done and the total expected (0 while unknown). The windows let pending events run in it.
using ProgressoBackup = std::function<void(qint64 feito, qint64 total)>;

// The tables the schema creates on the engine, versoesesquema included, spelled as created.
QStringList TabelasDoEsquema(Motor motor);

// Work that replaces the whole database waits while another running program holds a company, of
// another PC or of this one, so that no open program is left without its company's lock: throws
// ErroBackup naming the company by its name and the PC. The running programs are known by what
// they hold, not by rows: on PostgreSQL the companies' advisory locks; on SQLite the lock files
// of the programs that work on this data folder (another copy of this same program included),
// with the companies their rows name, and the rows of other PCs. A program of this folder that
// holds no company is refused by its name.
void ExigeEmpresasLivres(QSqlDatabase db);

// The name with every character that would make it a path (or an invalid name) replaced by "_".
QString LimpaNomeArquivo(const QString& nome);

// Names of the local backup of one day, with the day and the month without leading zeros and
// the year, so the copy of a day never meets the one of the same day a year before.
QString NomePastaDiaBackup(const QDate& dia); // "Backup Varnel - 5-3-2026"
QString NomeCopiaBanco(const QDate& dia,
                       Motor motor);            // "Varnel Backup 5-3-2026.db" (".dump" on LAN)
QString NomePastaFolhaBackup(const QDate& dia); // "Backup Pagrix - 5-3-2026""
inline const QString MarcaPastaFolha = QStringLiteral("Restaurador da Pasta Pagrix.rst");

// The file beside a copy that holds its SHA-256 ("<copy>.sha256", as sha256sum writes it).
QString ArquivoSomaCopia(const QString& copia);

// antes + depois, or, when that exists, the first free of antes + "-2" + depois, "-3"...
QString CaminhoLivre(const QString& antes, const QString& depois);

// Where a copy, made and checked, goes, told its counts: the file asked for or another one.
using DestinoCopia = std::function<QString(const DadosDoUsuario& dados)>;

// A copy made: where it went, the user's rows it holds, and what was mended on the way: the
// live database's indexes, found out of step with their rows by the copy's check, rebuilt before
// the copy was made again (the user is told, TextoIndicesReconstruidos).
struct CopiaFeita {
    QString arquivo;
    DadosDoUsuario dados;
    bool indicesReconstruidos = false;
};

// Copies the open database into arquivo (or the file destino names), with its checksum file
// and its counts file (ArquivoContagemCopia) beside it. The copy is written beside it and
// renamed, so the file is either the whole copy or left as it was; the old checksum and counts
// files are removed before the rename and the new ones written after it. The counts are read
// from the SQLite copy itself, and from the server just after its archive is written. An SQLite
// copy is read whole before it replaces anything: index damage alone is mended in the live
// database (ReconstroiIndices) and the copy made again; other damage refuses the copy
// (ErroBackup), the copies made before staying as they were. A server's damage met by pg_dump is
// told in Portuguese, naming the table in the user's words, the tool's text after it.
CopiaFeita CopiaBanco(QSqlDatabase db, const QString& arquivo,
                      const ProgressoBackup& progresso = {}, const DestinoCopia& destino = {});

// Asked before a local backup replaces the day's backup that holds more of the user's data than
// it (or was made before a recovery of the live file): true replaces it, false keeps the new
// backup apart, in c.separada.
using ConfirmaSubstituicao = std::function<bool(const ComparacaoCopia& c)>;

// "Backup Varnel - 5-3-2026 separado 14h30m15": a day's backup kept apart, made at hora.
QString NomePastaDiaSeparada(const QDate& dia, const QTime& hora);

// The local backup of the day under pasta: the day folder holding the copy of the database; and
// when the payroll program's folder "Pagrix" or "Pagrix10" stands in raizFolha, the payroll
// backup folder holding a copy of it and the marker file (with both present, the second replaces
// the first). A folder already there is replaced only once its new copy is complete, so a backup
// that fails or is killed half-way leaves the previous one whole. A day's backup that would
// replace one holding more of the user's data (ComparaComCopia) does so only when confirma says
// yes; otherwise (no confirma included) it goes apart, in a folder of its own. Returns the copy
// made, its path included.
CopiaFeita GeraBackupLocal(QSqlDatabase db, const QString& pasta, const QDate& dia,
                           const QString& raizFolha, const ProgressoBackup& progresso = {},
                           const ConfirmaSubstituicao& confirma = {});

// The folder that holds the payroll program's data folders "Pagrix" and "Pagrix10": key
// RaizFolha of section [PROGRAMAS] of quillon.ini; empty when the payroll program is not
// installed.
QString PastaRaizFolha();

// Restores the payroll data from a local backup: marcador is the backup's marker file, beside
// which stand the copies. The first of "Pagrix10" and "Pagrix" that exists in raizFolha takes
// the copy of its name, files of the same name replaced and other files kept. Returns the
// folder restored, or empty, with nothing copied, when raizFolha holds neither. Throws
// ErroBackup when the copy is missing or cannot be made.
QString RestauraPastaFolha(const QString& marcador, const QString& raizFolha);

// The uploaded file's name: the installation's identifier, a blank and the day as "dd-MM-yyyy".
QString NomeArquivoRemoto(const QString& identificacao, const QDate& dia);

// The upload of a copy, and whether its copy rebuilt the live database's indexes (CopiaFeita).
struct EnvioBackup : ResultadoRede {
    bool indicesReconstruidos = false;
};

// Copies the database into temporario/ and uploads the copy under NomeArquivoRemoto, replacing
// the file of the day; the local copy is removed afterwards.
EnvioBackup EnviaBackupFTP(QSqlDatabase db, const ServicoFTP& servico, const QDate& dia,
                           const OpcoesTransferencia& opcoes = {});

// Asked before a copy replaces the database: verificada tells whether the copy's checksum was
// there and matched. True goes on.
using ConfirmaRestauracao = std::function<bool(bool verificada)>;

// Replaces the live database (ConexaoBanco) with the copy in arquivo. The copy is checked first:
// its checksum file, when there is one, must match it (a copy without one, from older versions,
// gets SQLite's full integrity check); it must open as a database of the engine in use and hold
// the schema (versoesesquema and every table of the schema); no company may be held by another
// program (ExigeEmpresasLivres, again after the question). Then confirma decides; on true
// ConexaoBanco is closed, the live database replaced as one step (a checked file renamed over the
// live file, or pg_restore in one transaction) and ConexaoBanco opened again. Returns false when
// confirma refused; throws ErroBackup, with the live database as it was, on any refusal.
bool RestauraCopiaBanco(const QString& arquivo, const ConfirmaRestauracao& confirma,
                        const ProgressoBackup& progresso = {});
