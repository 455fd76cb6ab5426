/*
 * Hands the window registry one factory per tax window, each taking the parent widget and
 * returning a new window. Windows that need nothing but a parent go through the Registra template;
 * the others have their own factory, which picks the class or the definition. Where the choice
 * depends on the program, ProgramaAtual() is asked when the factory runs, not at registration.
 */
#include "JanelasImpostos.h"

#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "taxes/faturamento/frmEdFaturamento.h"
#include "taxes/faturamento/frmEdFaturamentoPresumido.h"
#include "taxes/ipi/frmNaoTributados.h"
#include "taxes/presumido/janelas/JanelaApuracao.h"
#include "taxes/presumido/janelas/frmCalcLucPreDLD.h"
#include "taxes/raziviv/frmCalcSS.h"
#include "taxes/selic/frmSELIC.h"

namespace {

// Janela must derive from QWidget and have a constructor that accepts the parent alone.
template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasImpostos()
{
    Registra<frmCalcSS>(QStringLiteral("frmCalcSS"));
    RegistraJanela(QStringLiteral("frmCalcSSImprimir"), CriaImpressaoCalcSS);
    // The presumed-profit programs keep their revenue history in another window of this name.
    RegistraJanela(QStringLiteral("frmEdFaturamento"), [](QWidget* pai) -> QWidget* {
        // Both classes share one registered name, so callers need not know which program is
        // running.
        if (ProgramaAtual() == Programa::Tervano)
            return new frmEdFaturamento(pai);
        return new frmEdFaturamentoPresumido(pai);
    });
    Registra<frmSELIC>(QStringLiteral("frmSELIC"));
    // The three computation windows: one window, each with its definition.
    RegistraJanela(QStringLiteral("frmCalcLucPreDIR"), [](QWidget* pai) -> QWidget* {
        return new JanelaApuracao(DefinicaoIRPJ(), pai);
    });
    RegistraJanela(QStringLiteral("frmCalcLucPreCS"), [](QWidget* pai) -> QWidget* {
        // The flag is true in every program but Orlumo.
        return new JanelaApuracao(DefinicaoCSLL(ProgramaAtual() != Programa::Orlumo), pai);
    });
    RegistraJanela(QStringLiteral("frmCalcLucPrePISCOFINS"), [](QWidget* pai) -> QWidget* {
        return new JanelaApuracao(DefinicaoPisCofins(), pai);
    });
    // The distributable profit belongs to the presumed-profit programs.
    RegistraJanela(QStringLiteral("frmCalcLucPreDLD"), [](QWidget* pai) -> QWidget* {
        // The name stays registered in Tervano, but its factory yields null.
        if (ProgramaAtual() == Programa::Tervano)
            return nullptr;
        return new frmCalcLucPreDLD(pai);
    });
    Registra<frmNaoTributados>(QStringLiteral("frmNaoTributados"));
    Registra<frmInfoIPI>(QStringLiteral("frmInfoIPI"));
}
