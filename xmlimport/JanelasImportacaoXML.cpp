/*
 * Registers, under fixed names, a factory for each XML import window; a factory builds a new
 * window with the given parent whenever it is called. Windows that share a class are listed in
 * tables pairing the name with the JanelaImportacao value handed to the constructor, while the
 * others need only the parent or go through RegistraSeletorPlano.
 */
#include "JanelasImportacaoXML.h"

#include "chart/JanelasPlano.h"
#include "core/interface/RegistroJanelas.h"
#include "xmlimport/janelas/JanelaArquivoXML.h"
#include "xmlimport/janelas/JanelaLoteXML.h"
#include "xmlimport/janelas/frmXMLComplementoContabil.h"
#include "xmlimport/janelas/frmXMLNFC.h"

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Janela must derive from QWidget and be constructible from the parent pointer alone.
template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasImportacaoXML()
{
    // The batch windows and the windows of one file: one window each, by the row of its variant.
    for (const auto& [nome, janela] : std::initializer_list<std::pair<QString, JanelaImportacao>>{
             {u"frmLoteXML"_s, JanelaImportacao::LoteSaida},
             {u"frmLoteXMLEntrada"_s, JanelaImportacao::LoteEntrada},
             {u"frmLoteXMLEntradaEspecial"_s, JanelaImportacao::LoteEntradaEspecial},
             {u"frmLoteXMLNFC"_s, JanelaImportacao::LoteNFC},
             {u"frmXMLNFsMunEntrada"_s, JanelaImportacao::ServicoEntrada},
             {u"frmXMLNFsMunSaida"_s, JanelaImportacao::ServicoSaida}})
        RegistraJanela(
            nome, [janela](QWidget* pai) -> QWidget* { return new JanelaLoteXML(janela, pai); });
    // As in the loop above, janela is captured by value, since a factory called later would
    // outlive the temporary list.
    for (const auto& [nome, janela] : std::initializer_list<std::pair<QString, JanelaImportacao>>{
             {u"frmXML"_s, JanelaImportacao::ArquivoSaida},
             {u"frmXMLEntrada"_s, JanelaImportacao::ArquivoEntrada}})
        RegistraJanela(
            nome, [janela](QWidget* pai) -> QWidget* { return new JanelaArquivoXML(janela, pai); });
    Registra<frmXMLNFC>(u"frmXMLNFC"_s);
    Registra<frmXMLComplementoContabil>(u"frmXMLComplementoContabil"_s);
    Registra<frmLoteXMLComplementoContabil>(u"frmLoteXMLComplementoContabil"_s);
    RegistraSeletorPlano(u"frmXMLPlanoC"_s);
    RegistraSeletorPlano(u"frmXMLPlanoD"_s);
}
