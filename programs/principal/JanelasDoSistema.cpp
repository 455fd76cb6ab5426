#include "JanelasDoSistema.h"

#include "JanelasDashboard.h"
#include "JanelasDeclaracoes.h"
#include "JanelasDemonstracoes.h"
#include "JanelasImpostos.h"
#include "JanelasLancador.h"
#include "JanelasLivros.h"
#include "JanelasMutacoesFluxo.h"
#include "JanelasPlano.h"
#include "apuracao/frmRelatoriosApuracao.h"
#include "atualizacao/frmAtualizacao.h"
#include "backup/frmBackupGera.h"
#include "backup/frmBackupRest.h"
#include "backup/frmGerarBackupMdb.h"
#include "backup/frmRestaurarBackupMdb.h"
#include "buscas/frmBuscaGenerica.h"
#include "cadastros/JanelasCadastros.h"
#include "comum/JanelasEmpresa.h"
#include "config/frmConfigRede.h"
#include "frmSelecao.h"
#include "impressao/frmSelImpressora.h"
#include "interface/RegistroJanelas.h"
#include "inventario/janelas/JanelasInventario.h"
#include "issqn/JanelasISSQN.h"
#include "janelas/JanelasDiario.h"
#include "janelas/JanelasLancamentos.h"
#include "janelas/JanelasLivrosFiscais.h"
#include "janelas/JanelasNotas.h"
#include "janelas/frmAviso.h"
#include "janelas/frmExportaFichas.h"
#include "janelas/frmImpXMLErro.h"
#include "janelas/frmManualVideo.h"
#include "janelas/frmNotifica.h"
#include "janelas/frmPortalWeb.h"
#include "janelas/frmSplash.h"
#include "janelas/frmSplash1.h"
#include "manutencao/frmFerramentasAdm.h"
#include "manutencao/frmFixTool.h"
#include "manutencao/frmNotificacoesAlertas.h"
#include "manutencao/frmTelaTestes.h"
#include "manutencao/frmTesteInternet.h"
#include "operadores/frmLogin.h"
#include "operadores/frmOperador.h"
#include "resumo/JanelasResumo.h"
#include "simplificado/JanelasRegSimplificado.h"
#include "socios/JanelasSocios.h"
#include "JanelasImportacaoXML.h"
#include "termos/JanelasTermosFiscais.h"

using namespace Qt::StringLiterals;

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasDoSistema()
{
    RegistraJanelasLivros();
    RegistraJanelasDiario();
    RegistraJanelasDemonstracoes();
    RegistraJanelasMutacoesFluxo();
    RegistraJanelasPlano();
    RegistraJanelasImpostos();
    RegistraJanelasRegSimplificado();
    RegistraJanelasTermosFiscais();
    RegistraJanelasInventario();
    RegistraJanelasISSQN();
    Registra<frmAtualizacao>(u"frmAtualizacao"_s);
    Registra<frmAviso>(u"frmAviso"_s);
    Registra<frmBackupGera>(u"frmBackupGera"_s);
    Registra<frmBackupRest>(u"frmBackupRest"_s);
    Registra<frmBuscaGenerica>(u"frmBuscaGenerica"_s);
    Registra<frmConfigRede>(u"frmConfigRede"_s);
    Registra<frmExportaFichas>(u"frmExportaFichas"_s);
    Registra<frmFerramentasAdm>(u"frmFerramentasAdm"_s);
    Registra<frmFixTool>(u"frmFixTool"_s);
    Registra<frmGerarBackupMdb>(u"frmGerarBackupMdb"_s);
    Registra<frmImpXMLErro>(u"frmImpXMLErro"_s);
    Registra<frmLogin>(u"frmLogin"_s);
    Registra<frmManualVideo>(u"frmManualVideo"_s);
    Registra<frmNotifica>(u"frmNotifica"_s);
    Registra<frmNotificacoesAlertas>(u"frmNotificacoesAlertas"_s);
    Registra<frmPortalWeb>(u"frmPortalWeb"_s);
    Registra<frmRestaurarBackupMdb>(u"frmRestaurarBackupMdb"_s);
    Registra<frmSelImpressora>(u"frmSelImpressora"_s);
    Registra<frmSelecao>(u"frmSelecao"_s);
    Registra<frmSplash>(u"frmSplash"_s);
    Registra<frmSplash1>(u"frmSplash1"_s);
    Registra<frmTelaTestes>(u"frmTelaTestes"_s);
    Registra<frmTesteInternet>(u"frmTesteInternet"_s);
    RegistraJanelasCadastros();
    RegistraJanelasEmpresa();
    // Only the administrator opens the operators register.
    RegistraJanela(u"frmOperador"_s, [](QWidget* pai) -> QWidget* {
        return PermiteCadastroOperadores() ? new frmOperador(pai) : nullptr;
    });
    RegistraJanelasLancamentos();
    RegistraJanelasLivrosFiscais();
    RegistraJanelasApuracao();
    RegistraJanelasResumo();
    RegistraJanelasNotas();
    RegistraJanelasLancador();
    RegistraJanelasSocios();
    RegistraJanelasDashboard();
    RegistraJanelasDeclaracoes();
    RegistraJanelasImportacaoXML();
}
