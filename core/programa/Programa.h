#pragma once

#include <QString>

// The four executables of the suite. What differs between them is data kept here.
enum class Programa { Quillon, Tervano, Brevant, Orlumo };

// The running program, set once at start-up.
Programa ProgramaAtual();
void DefineProgramaAtual(Programa p);

// Executable name ("Tervano").
QString NomePrograma(Programa p);
// Regime word of the company lock and of saved parameters: "SS" for Tervano, "LP" otherwise.
QString SistemaPrograma(Programa p);
// The regime the program keeps the books of, the title of its boxes that speak of that regime's
// books: "Raziviv Nacional" for Tervano, "Lucro Presumido" for Brevant and Orlumo.
QString RegimePrograma(Programa p);
