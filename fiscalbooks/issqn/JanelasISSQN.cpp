#include "issqn/JanelasISSQN.h"

#include "interface/RegistroJanelas.h"
#include "issqn/frmRelParamISSQN.h"

using namespace Qt::StringLiterals;

void RegistraJanelasISSQN()
{
    RegistraJanela(u"frmRelParamISSQN"_s,
                   [](QWidget* pai) -> QWidget* { return new frmRelParamISSQN(pai); });
}
