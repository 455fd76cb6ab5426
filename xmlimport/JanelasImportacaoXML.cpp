#include "JanelasImportacaoXML.h"

#include "chart/seletores/frmSeletorPlano.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "xmlimport/janelas/JanelaArquivoXML.h"
#include "xmlimport/janelas/JanelaLoteXML.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"
#include "xmlimport/janelas/frmXMLNFC.h"

using namespace Qt::StringLiterals;

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

// The complement dialog's pickers, as the chart's table of pickers describes them.
void RegistraSeletor(const QString& nome)
{
    RegistraJanela(nome, [nome](QWidget* pai) -> QWidget* {
        const std::optional<ConfiguracaoSeletor> c = ConfiguracaoDoSeletor(nome, ProgramaAtual());
        return c ? new frmSeletorPlano(*c, pai) : nullptr;
    });
}

} // namespace

void RegistraJanelasImportacaoXML()
{
    Registra<frmLoteXML>(u"frmLoteXML"_s);
    Registra<frmLoteXMLEntrada>(u"frmLoteXMLEntrada"_s);
    Registra<frmLoteXMLEntradaEspecial>(u"frmLoteXMLEntradaEspecial"_s);
    Registra<frmLoteXMLNFC>(u"frmLoteXMLNFC"_s);
    Registra<frmXMLNFsMunEntrada>(u"frmXMLNFsMunEntrada"_s);
    Registra<frmXMLNFsMunSaida>(u"frmXMLNFsMunSaida"_s);
    Registra<frmXMLNFC>(u"frmXMLNFC"_s);
    Registra<frmXML>(u"frmXML"_s);
    Registra<frmXMLEntrada>(u"frmXMLEntrada"_s);
    Registra<frmXMLComplementoContabil>(u"frmXMLComplementoContabil"_s);
    Registra<frmLoteXMLComplementoContabil>(u"frmLoteXMLComplementoContabil"_s);
    RegistraSeletor(u"frmXMLPlanoC"_s);
    RegistraSeletor(u"frmXMLPlanoD"_s);
}
