#include "JanelasImpostos.h"

#include "interface/RegistroJanelas.h"
#include "raziviv/frmCalcSS.h"

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasImpostos()
{
    Registra<frmCalcSS>(QStringLiteral("frmCalcSS"));
    RegistraJanela(QStringLiteral("frmCalcSSImprimir"), CriaImpressaoCalcSS);
}
