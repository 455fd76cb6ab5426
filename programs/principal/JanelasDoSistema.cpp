/*
 * Fills the window registry by tying each window name to a factory that builds the window when it
 * is asked for. Areas with several windows register their own group through a function; single
 * windows go through the Registra template, and frmOperador has a factory of its own that can
 * refuse. No window is created here. Commands find a window by the text of its name, so that text
 * has to match the one in the menu and button tables.
 */
#include "JanelasDoSistema.h"

#include "books/JanelasLivros.h"
#include "books/diario/janelas/JanelasDiario.h"
#include "chart/JanelasPlano.h"
#include "company/cadastros/JanelasCadastros.h"
#include "company/comum/JanelasEmpresa.h"
#include "company/frmSelecao.h"
#include "company/socios/JanelasSocios.h"
#include "core/atualizacao/frmAtualizacao.h"
#include "core/backup/frmBackupGera.h"
#include "core/backup/frmBackupRest.h"
#include "core/backup/frmGerarBackupMdb.h"
#include "core/backup/frmRestaurarBackupMdb.h"
#include "core/buscas/frmBuscaGenerica.h"
#include "core/config/frmConfigRede.h"
#include "core/impressao/frmSelImpressora.h"
#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmAviso.h"
#include "core/janelas/frmExportaFichas.h"
#include "core/janelas/frmImpXMLErro.h"
#include "core/janelas/frmManualVideo.h"
#include "core/janelas/frmNotifica.h"
#include "core/janelas/frmPortalWeb.h"
#include "core/janelas/frmSplash.h"
#include "core/janelas/frmSplash1.h"
#include "core/manutencao/frmFerramentasAdm.h"
#include "core/manutencao/frmFixTool.h"
#include "core/manutencao/frmNotificacoesAlertas.h"
#include "core/manutencao/frmTelaTestes.h"
#include "core/manutencao/frmTesteInternet.h"
#include "core/operadores/frmLogin.h"
#include "core/operadores/frmOperador.h"
#include "dashboard/JanelasDashboard.h"
#include "declarations/JanelasDeclaracoes.h"
#include "entries/janelas/JanelasLancamentos.h"
#include "fiscalbooks/apuracao/frmRelatoriosApuracao.h"
#include "fiscalbooks/inventario/janelas/JanelasInventario.h"
#include "fiscalbooks/issqn/JanelasISSQN.h"
#include "fiscalbooks/janelas/JanelasLivrosFiscais.h"
#include "fiscalbooks/resumo/JanelasResumo.h"
#include "fiscalbooks/simplificado/JanelasRegSimplificado.h"
#include "fiscalbooks/termos/JanelasTermosFiscais.h"
#include "invoices/janelas/JanelasNotas.h"
#include "launcher/JanelasLancador.h"
#include "statements/JanelasDemonstracoes.h"
#include "statements/JanelasMutacoesFluxo.h"
#include "taxes/JanelasImpostos.h"
#include "xmlimport/JanelasImportacaoXML.h"

using namespace Qt::StringLiterals;

namespace {

// Janela must derive from QWidget and have a constructor that accepts the parent. The lambda
// captures nothing, because the template argument already fixes the class, and each call of the
// factory makes a new window.
template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

// In the Registra lines the compiler checks the class but not the string. A misspelt name still
// builds, and the command that opens it then answers that the function is not available.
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
    // Start-up opens this window and frmSelecao by name and skips them silently when they are not
    // registered.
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
    // Start-up builds its login dialog directly; this entry serves commands that open it by name,
    // such as mnuDesconectar.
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
        // The permission is tested at each opening, not at registration, which runs before any
        // operator has logged in. The nullptr tells the registry that no window was made.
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
