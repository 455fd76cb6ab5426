#include "JanelasInventario.h"

#include "core/interface/RegistroJanelas.h"
#include "frmInventario.h"

using namespace Qt::StringLiterals;

void RegistraJanelasInventario()
{
    RegistraJanela(u"frmInventario"_s,
                   [](QWidget* pai) -> QWidget* { return new frmInventario(pai); });
    // The complete inventory and the choice that leads to it; nothing opens the choice.
    RegistraJanela(u"frmInventarioCompleto"_s, [](QWidget* pai) -> QWidget* {
        return new frmInventario(pai, VarianteInventario::Completo);
    });
    RegistraJanela(u"frmEscolhaInventario"_s,
                   [](QWidget* pai) -> QWidget* { return new frmEscolhaInventario(pai); });
}
