#include "janelas/JanelasDiario.h"

#include "interface/RegistroJanelas.h"
#include "janelas/frmLivroDiario.h"
#include "janelas/frmLivroDiarioNormal.h"

using namespace Qt::StringLiterals;

void RegistraJanelasDiario()
{
    RegistraJanela(u"frmLivroDiarioNormal"_s,
                   [](QWidget* pai) -> QWidget* { return new frmLivroDiarioNormal(pai); });
    RegistraJanela(u"frmLivroDiario"_s,
                   [](QWidget* pai) -> QWidget* { return new frmLivroDiario(pai); });
}
