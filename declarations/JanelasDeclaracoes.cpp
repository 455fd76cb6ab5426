#include "JanelasDeclaracoes.h"

#include "core/interface/RegistroJanelas.h"
#include "declarations/anuais/frmArquivosMagneticosDados.h"
#include "declarations/dime/frmDime.h"
#include "declarations/sintegra/frmSintegra.h"
#include "declarations/sped/contabil/frmNCONT.h"
#include "declarations/sped/contabil/frmSPED.h"
#include "declarations/sped/contribuicoes/ContribuicoesDoPeriodo.h"
#include "declarations/sped/contribuicoes/frmSpedPisCofins.h"
#include "declarations/sped/ecf/frmSpedContFiscal.h"
#include "declarations/sped/ecf/frmSpedContFiscalTrimestres.h"
#include "declarations/sped/fiscal/frmSpedFiscal.h"

using namespace Qt::StringLiterals;

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasDeclaracoes()
{
    // The PIS/COFINS computation takes the documents' base as the contributions' file reads it.
    DefineLeituraContribuicoesDocumentos(ContribuicoesDoPeriodo);
    Registra<frmArquivosMagneticosDados>(u"frmArquivosMagneticosDados"_s);
    Registra<frmDime>(u"frmDime"_s);
    Registra<frmSintegra>(u"frmSintegra"_s);
    Registra<frmSPED>(u"frmSPED"_s);
    Registra<frmNCONT>(u"frmNCONT"_s);
    Registra<frmSpedContFiscal>(u"frmSpedContFiscal"_s);
    Registra<frmSpedContFiscalTrimestres>(u"frmSpedContFiscalTrimestres"_s);
    Registra<frmSpedFiscal>(u"frmSpedFiscal"_s);
    Registra<frmSpedPisCofins>(u"frmSpedPisCofins"_s);
}
