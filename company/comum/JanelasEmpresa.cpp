#include "comum/JanelasEmpresa.h"

#include "assistente/AssistenteNovaEmpresa.h"
#include "editores/frmAnexo.h"
#include "editores/frmContabilista.h"
#include "editores/frmEdClasseEmpresa.h"
#include "editores/frmEdEnquadramento.h"
#include "editores/frmEdFiliais.h"
#include "editores/frmEdLocEmpresa.h"
#include "editores/frmEdParticipacoes.h"
#include "editores/frmEdResponsavel.h"
#include "editores/frmEdSocios.h"
#include "editores/frmSelecaoEsta.h"
#include "interface/RegistroJanelas.h"

namespace {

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
