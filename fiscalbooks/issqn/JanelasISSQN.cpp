#include "JanelasISSQN.h"

#include "core/interface/RegistroJanelas.h"
#include "frmRelParamISSQN.h"

using namespace Qt::StringLiterals;

void RegistraJanelasISSQN()
{
    RegistraJanela(u"frmRelParamISSQN"_s,
                   [](QWidget* pai) -> QWidget* { return new frmRelParamISSQN(pai); });
}
