/*
 * Ties window names to factories, so that other windows can open these two by name without
 * including their headers.
 */
#include "JanelasLivrosFiscais.h"

#include "core/interface/RegistroJanelas.h"
#include "frmRelParam.h"
#include "frmRelatorios.h"

using namespace Qt::StringLiterals;

void RegistraJanelasLivrosFiscais()
{
    RegistraJanela(u"frmRelParam"_s, [](QWidget* pai) -> QWidget* { return new frmRelParam(pai); });
    RegistraJanela(u"frmRelatorios"_s,
                   [](QWidget* pai) -> QWidget* { return new frmRelatorios(pai); });
}
