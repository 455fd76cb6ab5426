#include "JanelasImportacaoXML.h"

#include "chart/seletores/frmSeletorPlano.h"
#include "core/interface/RegistroJanelas.h"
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

// The complement dialog's pickers: the chart's picker, closing after a choice, refusing the two
// accounts that take no entries.
void RegistraSeletor(const QString& nome)
{
    RegistraJanela(nome, [nome](QWidget* pai) -> QWidget* {
        ConfiguracaoSeletor c;
        c.nome = nome;
        c.titulo = u"Localizando conta"_s;
        c.recusadas = {u"4.1.1.1.6"_s, u"2.4.6.1.1"_s};
        c.descarregaAposEscolha = true;
        c.largura = 11745;
        c.altura = 7545;
        c.alturaArvore = 3855;
        c.alturaLista = 2655;
        return new frmSeletorPlano(c, pai);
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
