#include "JanelasMutacoesFluxo.h"

#include "fluxo/frmDFC.h"
#include "interface/RegistroJanelas.h"
#include "mutacoes/frmDMPL.h"

using namespace Qt::StringLiterals;

void RegistraJanelasMutacoesFluxo()
{
    RegistraJanela(u"frmDMPL"_s, [](QWidget* pai) -> QWidget* { return new frmDMPL(pai); });
    RegistraJanela(u"frmDFC"_s, [](QWidget* pai) -> QWidget* { return new frmDFC(pai); });
}
