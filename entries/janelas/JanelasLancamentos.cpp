/*
 * Ties the name of each entry window to a factory that builds it for a given parent. Most of the
 * factories first look for the chart's tables on the current connection and give no window when
 * that check fails; the others build theirs without asking.
 */
#include "JanelasLancamentos.h"

#include "core/interface/JanelaDisponivel.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "frmAltLancamentos.h"
#include "frmAltLancamentosNew.h"
#include "frmExtraCaixa.h"
#include "frmFerramentaTrocaContas.h"
#include "frmLancamento.h"
#include "frmLancamentosParcelas.h"
#include "frmReabrirExercicios.h"
#include "frmSaldosInciais.h"

using namespace Qt::StringLiterals;

namespace {

// The windows that read the chart open once its tables exist.
template <class Janela> void RegistraComPlano(const QString& nome)
{
    // The check sits inside the factory, so it runs each time the factory is called, on
    // ConexaoBanco as it then stands, and not once at registration.
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* {
        if (!TabelasDisponiveis(ConexaoBanco, {u"planoLPSS"_s, u"plano"_s}))
            return nullptr;
        return new Janela(pai);
    });
}

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasLancamentos()
{
    RegistraComPlano<frmLancamento>(u"frmLancamento"_s);
    RegistraComPlano<frmExtraCaixa>(u"frmExtraCaixa"_s);
    RegistraComPlano<frmAltLancamentosNew>(u"frmAltLancamentosNew"_s);
    RegistraComPlano<frmAltLancamentos>(u"frmAltLancamentos"_s);
    RegistraComPlano<frmSaldosInciais>(u"frmSaldosInciais"_s);
    RegistraComPlano<frmFerramentaTrocaContas>(u"frmFerramentaTrocaContas"_s);
    // These two are offered even while the chart's tables are lacking.
    Registra<frmLancamentosParcelas>(u"frmLancamentosParcelas"_s);
    Registra<frmReabrirExercicios>(u"frmReabrirExercicios"_s);
}
