/*
 * Gives the window registry one factory for each journal screen, under its class name; every call
 * makes a new screen with the given parent.
 */
#include "JanelasDiario.h"

#include "core/interface/RegistroJanelas.h"
#include "frmLivroDiario.h"
#include "frmLivroDiarioNormal.h"

using namespace Qt::StringLiterals;

void RegistraJanelasDiario()
{
    RegistraJanela(u"frmLivroDiarioNormal"_s,
                   [](QWidget* pai) -> QWidget* { return new frmLivroDiarioNormal(pai); });
    RegistraJanela(u"frmLivroDiario"_s,
                   [](QWidget* pai) -> QWidget* { return new frmLivroDiario(pai); });
}
