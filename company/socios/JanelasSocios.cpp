/*
 * Registers, by name, functions that each build a new partner window under the parent they are
 * given.
 */
#include "JanelasSocios.h"

#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "frmCadSocios.h"
#include "frmRendimentosSocios.h"

void RegistraJanelasSocios()
{
    // The program is read once, here, so it must already be set when this runs; other programs
    // register neither window.
    const Programa programa = ProgramaAtual();
    if (programa != Programa::Brevant && programa != Programa::Orlumo)
        return;
    RegistraJanela(QStringLiteral("frmCadSocios"),
                   [](QWidget* pai) -> QWidget* { return new frmCadSocios(pai); });
    RegistraJanela(QStringLiteral("frmRendimentosSocios"),
                   [](QWidget* pai) -> QWidget* { return new frmRendimentosSocios(pai); });
}
