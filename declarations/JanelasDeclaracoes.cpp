#include "JanelasDeclaracoes.h"

#include "anuais/frmArquivosMagneticosDados.h"
#include "dime/frmDime.h"
#include "interface/RegistroJanelas.h"
#include "sintegra/frmSintegra.h"
#include "sped/contribuicoes/frmSpedPisCofins.h"
#include "sped/contabil/frmNCONT.h"
#include "sped/contabil/frmSPED.h"
#include "sped/ecf/frmSpedContFiscal.h"
#include "sped/ecf/frmSpedContFiscalTrimestres.h"
#include "sped/fiscal/frmSpedFiscal.h"

using namespace Qt::StringLiterals;

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasDeclaracoes()
{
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
