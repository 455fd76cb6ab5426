#include "JanelasDashboard.h"

#include "core/interface/RegistroJanelas.h"
#include "dashboard/janelas/frmDashInformacoes.h"
#include "dashboard/janelas/frmDashTutorial.h"
#include "dashboard/janelas/frmDashboard.h"

using namespace Qt::StringLiterals;

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasDashboard()
{
    Registra<frmDashboard>(u"frmDashboard"_s);
    Registra<frmDashTutorial>(u"frmDashTutorial"_s);
    Registra<frmDashInformacoes>(u"frmDashInformacoes"_s);
}
