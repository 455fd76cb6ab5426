/*
 * Registers two window factories by name; each call of a factory builds a new window under the
 * parent it receives.
 */
#include "JanelasMutacoesFluxo.h"

#include "core/interface/RegistroJanelas.h"
#include "statements/fluxo/frmDFC.h"
#include "statements/mutacoes/frmDMPL.h"

using namespace Qt::StringLiterals;

void RegistraJanelasMutacoesFluxo()
{
    RegistraJanela(u"frmDMPL"_s, [](QWidget* pai) -> QWidget* { return new frmDMPL(pai); });
    RegistraJanela(u"frmDFC"_s, [](QWidget* pai) -> QWidget* { return new frmDFC(pai); });
}
