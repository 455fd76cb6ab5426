#pragma once

#include "Programa.h"

#include <QLockFile>
#include <memory>
#include <optional>

class QLocalServer;

// Only one copy of each program runs on a PC: the object holds the program's lock file in the
// temporary folder for its life, and a second one in the data folder, which tells the programs
// that work on that folder (a restore) that this copy has its database open and names the copy
// (InstanciaPrograma). The copy that holds the lock answers a later copy's call by bringing its
// windows forward (ChamaCopiaAberta).
class InstanciaUnica {
public:
    explicit InstanciaUnica(Programa programa);
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica&) = delete;
    InstanciaUnica& operator=(const InstanciaUnica&) = delete;
    // False when another copy of the program holds the lock.
    bool obtida() const { return obtida_; }

private:
    QLockFile trava_;
    bool obtida_;
    std::optional<QLockFile> aberto_;
    std::unique_ptr<QLocalServer> chamadas_;
};

// What a copy started while another copy of the program runs does before it ends: it says that
// the program is already open and then asks the running copy to bring its windows forward (where
// the window system lets a program do so).
void ChamaCopiaAberta(Programa programa);

// A call that brings the running copy of the program forward without a word; false when no copy
// answered.
bool TrazCopiaAbertaParaFrente(Programa programa);

// What a program does as it closes: the launcher comes forward, started when it does not run (a
// program's close never starts a second launcher, which would say that one is open).
void VoltaAoLancador();
