/*
 * Fills the window registry by name, one entry for each company window, so that a window can be
 * asked for by its name. The wizard registers itself through its own function; the others go
 * through one template that stores a factory.
 */
#include "JanelasEmpresa.h"

#include "company/assistente/AssistenteNovaEmpresa.h"
#include "company/editores/frmAnexo.h"
#include "company/editores/frmContabilista.h"
#include "company/editores/frmEdClasseEmpresa.h"
#include "company/editores/frmEdEnquadramento.h"
#include "company/editores/frmEdFiliais.h"
#include "company/editores/frmEdLocEmpresa.h"
#include "company/editores/frmEdParticipacoes.h"
#include "company/editores/frmEdResponsavel.h"
#include "company/editores/frmEdSocios.h"
#include "company/editores/frmSelecaoEsta.h"
#include "core/interface/RegistroJanelas.h"

namespace {

// The registry gets a function and no window: a new Janela is built each time that function is
// called, with the parent given then. Janela therefore needs a constructor that takes a QWidget*.
template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasEmpresa()
{
    RegistraAssistenteNovaEmpresa();
    Registra<frmAnexo>(QStringLiteral("frmAnexo"));
    Registra<frmContabilista>(QStringLiteral("frmContabilista"));
    Registra<frmEdClasseEmpresa>(QStringLiteral("frmEdClasseEmpresa"));
    Registra<frmEdEnquadramento>(QStringLiteral("frmEdEnquadramento"));
    Registra<frmEdFiliais>(QStringLiteral("frmEdFiliais"));
    Registra<frmEdLocEmpresa>(QStringLiteral("frmEdLocEmpresa"));
    Registra<frmEdParticipacoes>(QStringLiteral("frmEdParticipacoes"));
    Registra<frmEdResponsavel>(QStringLiteral("frmEdResponsavel"));
    Registra<frmEdSocios>(QStringLiteral("frmEdSocios"));
    Registra<frmSelecaoEsta>(QStringLiteral("frmSelecaoEsta"));
}
