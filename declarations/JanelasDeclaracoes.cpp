#include "JanelasDeclaracoes.h"

#include "interface/RegistroJanelas.h"
#include "sintegra/frmSintegra.h"

using namespace Qt::StringLiterals;

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasDeclaracoes()
{
    Registra<frmSintegra>(u"frmSintegra"_s);
}
