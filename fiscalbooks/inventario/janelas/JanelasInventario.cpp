#include "inventario/janelas/JanelasInventario.h"

#include "interface/RegistroJanelas.h"
#include "inventario/janelas/frmInventario.h"

using namespace Qt::StringLiterals;

void RegistraJanelasInventario()
{
    RegistraJanela(u"frmInventario"_s,
                   [](QWidget* pai) -> QWidget* { return new frmInventario(pai); });
}
