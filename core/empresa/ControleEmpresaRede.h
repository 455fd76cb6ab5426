#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// The company lock of network use: table ControleEmpresaRede holds one row (CodEmpresa, NomePC,
// Programa, Sistema) per company in use and program that works in it, Programa naming the
// running copy (InstanciaPrograma). One PC at a time holds a company: the takes run one at a
// time and refuse a company with a row of another PC; the programs of one PC each hold it with
// their own row, and closing one releases only its own. Every statement runs on the caller's
// connection; database errors reach the caller as ErroBanco.
//
// A row outlives a program that was killed. On PostgreSQL each program that takes a company also
// holds a shared advisory lock on it, on a connection of its own kept for its whole run, and each
// of its connections that writes there holds it too, from its first write; the server frees them
// when those connections die, so a row whose advisory lock is free is left over and another PC
// takes the company over, and a lock without any row (a restore keeps its program's lock while
// the rows are replaced) holds the company. On SQLite a row holds until its PC releases it. PC
// names compare without regard to letter case; a row without a PC name counts as held.
//
// Every write of a program that took a company (the transaction layer's write rule) requires
// that the program still holds it: ExigeEmpresaDestePrograma.

// The name under which this PC holds companies: $QUILLON_NOME_PC when set, otherwise the
// machine's host name (its unique id when it has no name), without surrounding blanks.
QString NomeComputador();

// Whether two PC names name the same PC: blanks around them and letter case aside.
bool MesmoPC(const QString& a, const QString& b);

// The name of another PC that holds the company, or empty when none does.
QString OutroPCComEmpresa(QSqlDatabase db, int codEmpresa, const QString& nomePC);

// A company that another PC holds.
struct EmpresaEmOutroPC {
    int codEmpresa = 0;
    QString nomePC;
};

// Every company held by a PC other than nomePC (letter case aside), by company code.
QList<EmpresaEmOutroPC> EmpresasEmOutrosPCs(QSqlDatabase db, const QString& nomePC);

// Every company held by a running program other than this one, of any PC, this PC included: on
// PostgreSQL the companies whose advisory lock another connection holds, named by the PC of their
// rows (empty while none names it); on SQLite the rows of the programs whose lock files of this
// data folder another process holds, and the rows of other PCs.
QList<EmpresaEmOutroPC> EmpresasDeOutrosProgramas(QSqlDatabase db);

// The PC of a running program other than this one that holds the company
// (EmpresasDeOutrosProgramas), empty when none does.
QString OutroProgramaComEmpresa(QSqlDatabase db, int codEmpresa);

// Deletes the rows of the PC that no running program holds any more, of any user: on PostgreSQL
// those whose company's advisory lock no connection holds, on SQLite those whose program's lock
// file of this data folder no process holds (rows naming no program included). Answers how many
// went.
int LiberaEmpresasSemPrograma(QSqlDatabase db, const QString& nomePC);

enum class OcupacaoEmpresa { Tomada, JaDestePC, DeOutroPC };

// Takes the company for this PC in one step under the unique key: Tomada when this call wrote
// the row (Sistema from the running program), or took over a row left by a program that is gone;
// JaDestePC when this PC held it already; DeOutroPC when another PC holds it (nothing written).
// Two PCs taking one company at the same moment never both succeed.
OcupacaoEmpresa OcupaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC,
                                 const QString& sistema);

// Deletes this program's row of the company for the PC; the rows of the PC's other programs and
// of other PCs stay.
void LiberaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC);

// Run before the first write of every transaction (and before each write outside one) of a
// program that took companies on that database: a company whose row, or on PostgreSQL whose
// advisory lock, this program no longer holds (its lock connection was lost, a restore or an
// older program let it go) is taken again when it is free; when another PC holds it, throws
// ErroBanco naming that PC and how to take the company back, and nothing is written until the
// program takes the company again. Nothing for a company this program never took.
void ExigeEmpresaDestePrograma(QSqlDatabase db, int codEmpresa);

// Lets go of the advisory lock this program took for the company, when the row that
// OcupaEmpresaRede wrote was rolled back with the caller's transaction, or of a company that
// another PC took while the connection to the server was lost.
void DesisteEmpresaRede(int codEmpresa);

// After a lost connection to the server, this program takes its companies again before any
// other statement. A company that another PC took meanwhile is reported to this action (the
// program returns to the company selection and lets go of it); until then every statement
// fails.
void DefineAoPerderEmpresa(std::function<void(int codEmpresa, const QString& outroPC)> acao);

// Deletes every lock row (a restored database starts with none) and takes again, for this
// program, the company it works on when it had taken it (none for code 0, none in the launcher).
void RecomecaTravasEmpresa(QSqlDatabase db, int codEmpresaAtual);

// The same rows written into a copy about to replace the database `viva`: none but this
// program's row of the company it works on, when it had taken it on `viva`.
void EscreveTravaDestePrograma(QSqlDatabase copia, QSqlDatabase viva, int codEmpresaAtual);

// "Esta Empresa já está sendo usada por outro usuário.", the PC that holds it (when known) and
// what to do, in one box.
void AvisaEmpresaEmUso(const QString& outroPC,
                       const QString& oQueFazer = QStringLiteral("Por favor, selecione outra "
                                                                 "empresa."));

// What the program tells when another PC took its company while the connection to the server was
// lost: the company, the PC, that the action was not done and that the program returns to the
// company selection. The statements that fail meanwhile carry this text, so the user reads it
// once.
QString TextoEmpresaTomada(int codEmpresa, const QString& outroPC);

// The lock procedure of the windows. Modes: 1 checks (false, after the message, when another
// PC holds the company), 2 takes (false, after the message, when another PC holds it), 3
// releases; any other mode does nothing. True in every other case.
bool ControlaEmpresaRede(QSqlDatabase db, int codEmpresa, const QString& nomePC, int modo);

// Moves this PC's lock from one company to another in one transaction: takes the new one and
// releases the old one (none for code 0; kept when it is the same company). When another PC
// holds the new company, shows the message, changes nothing and answers false. A change of the
// new company's programs (mudanca, its regime) runs in the same transaction once the company is
// held, and only while no other running program holds it, of any PC (OutroProgramaComEmpresa):
// otherwise AvisaMudancaComEmpresaEmUso, nothing changes and the answer is false.
bool TrocaEmpresaRede(QSqlDatabase db, int codAnterior, int codNova, const QString& nomePC,
                      const std::function<void()>& mudanca = {});

// That a change of the company's programs waits until the other programs that work in it close
// it, naming the PC where one works ("?" or empty: another program, PC not known).
void AvisaMudancaComEmpresaEmUso(const QString& outroPC);

// Releases this program's lock of the company when it closes; the PC's other programs keep
// theirs. Nothing for company 0.
void LiberaEmpresaDestePC(QSqlDatabase db, int codEmpresa);
