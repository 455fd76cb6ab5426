/*
 * Registers the chart windows by name, each with a factory that builds the window when called.
 * Windows with a fixed setup share one template, while the pickers look up their configuration at
 * creation.
 */
#include "JanelasPlano.h"

#include "chart/consultas/frmContasInutilizadas.h"
#include "chart/consultas/frmExemploPlano.h"
#include "chart/copia/frmCopiaPlano.h"
#include "chart/historicos/frmHistorico.h"
#include "chart/plano/frmPlano.h"
#include "chart/referencial/frmPlanoRef.h"
#include "chart/seletores/frmSeletorPlano.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"

namespace {

template <class Janela> void Registra(const QString& nome)
{
    // Each call of the factory builds a new window, so Janela needs a constructor that accepts the
    // parent.
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasPlano()
{
    Registra<frmPlano>(QStringLiteral("frmPlano"));
    Registra<frmCopiaPlano>(QStringLiteral("frmCopiaPlano"));
    Registra<frmHistorico>(QStringLiteral("frmHistorico"));
    Registra<frmPlanoRef>(QStringLiteral("frmPlanoRef"));
    Registra<frmContasInutilizadas>(QStringLiteral("frmContasInutilizadas"));
    Registra<frmExemploPlano>(QStringLiteral("frmExemploPlano"));
    // The members of the running program; Brevant and Orlumo have no dashboard picker.
    for (const QString& nome : NomesSeletoresPlano(Programa::Tervano))
        RegistraSeletorPlano(nome);
}

void RegistraSeletorPlano(const QString& nome)
{
    // The name is captured by value because the factory is called after this function's reference
    // may be gone.
    RegistraJanela(nome, [nome](QWidget* pai) -> QWidget* {
        // The program is read when the window is created; a name without a configuration gives a
        // null pointer instead of a window.
        const auto configuracao = ConfiguracaoDoSeletor(nome, ProgramaAtual());
        return configuracao ? new frmSeletorPlano(*configuracao, pai) : nullptr;
    });
}
