#include "janelas/JanelasLivrosFiscais.h"

#include "interface/RegistroJanelas.h"
#include "janelas/frmRelParam.h"
#include "janelas/frmRelatorios.h"

using namespace Qt::StringLiterals;

void RegistraJanelasLivrosFiscais()
{
    RegistraJanela(u"frmRelParam"_s, [](QWidget* pai) -> QWidget* { return new frmRelParam(pai); });
    RegistraJanela(u"frmRelatorios"_s,
                   [](QWidget* pai) -> QWidget* { return new frmRelatorios(pai); });
}
