#pragma once

#include "Programa.h"

#include <QLockFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

// The programs of the suite stand side by side in the program folder and start one another
// there by name ("Quillon", "Tervano").

// The executable's full path.
QString ExecutavelSuite(const QString& nome);

bool ExisteProgramaSuite(const QString& nome);

// Starts the program on its own, with no arguments; false when it could not be started.
bool IniciaProgramaSuite(const QString& nome);

// A tool the program runs and waits for (pg_dump, pg_restore) ends with the program, also when the
// program is killed: on Linux the system kills the tool when the thread that started it ends.
// Called before processo.start().
void TerminaComOPrograma(QProcess& processo);

// The lock file that a running program holds, one per program and PC (single instance).
QString ArquivoTravaPrograma(Programa programa);

// Whether the program runs on this PC: another process holds its lock file.
bool ProgramaEmExecucao(Programa programa);

// The name under which this running copy of a program holds its companies and its lock file in
// the data folder: the program's name, or "Tervano-2" for a second copy working on the same data
// folder. Set once at start-up (DefineInstanciaPrograma); until then the running program's name.
// A thread that stands for another program (tests) names itself (DefineInstanciaDestaThread);
// any other thread than the main one is a copy of its own ("Tervano#2").
QString InstanciaPrograma();
void DefineInstanciaPrograma(const QString& instancia);
void DefineInstanciaDestaThread(const QString& instancia);

// The lock file that a running copy of a program holds in the data folder it works on.
QString ArquivoProgramaAberto(const QString& instancia);

// Takes, for this process, the first free lock file of the program in the data folder
// ("Tervano.aberto", then "Tervano-2.aberto"...) and answers the instance it names; the lock
// holds while `trava` lives.
QString TomaArquivoProgramaAberto(Programa programa, std::optional<QLockFile>& trava);

// The copies of the suite's programs that another process runs on this data folder (and so have
// its local database open), by instance name, in order.
QStringList InstanciasAbertasNestaPasta();

// The program an instance name belongs to ("Tervano-2": Tervano).
QString ProgramaDaInstancia(const QString& instancia);
