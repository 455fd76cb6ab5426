#include "JanelasPlano.h"

#include "consultas/frmContasInutilizadas.h"
#include "consultas/frmExemploPlano.h"
#include "copia/frmCopiaPlano.h"
#include "historicos/frmHistorico.h"
#include "interface/RegistroJanelas.h"
#include "plano/frmPlano.h"
#include "programa/Programa.h"
#include "referencial/frmPlanoRef.h"
#include "seletores/frmSeletorPlano.h"

namespace {

template <class Janela> void Registra(const QString& nome)
{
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
        RegistraJanela(nome, [nome](QWidget* pai) -> QWidget* {
            const auto configuracao = ConfiguracaoDoSeletor(nome, ProgramaAtual());
            return configuracao ? new frmSeletorPlano(*configuracao, pai) : nullptr;
        });
}
