#include "JanelasDoSistema.h"

#include "RegistroJanelas.h"
#include "frmAtualizacao.h"
#include "frmAviso.h"
#include "frmBackupGera.h"
#include "frmBackupRest.h"
#include "frmBuscaGenerica.h"
#include "frmConfigRede.h"
#include "frmExportaFichas.h"
#include "frmFerramentasAdm.h"
#include "frmFixTool.h"
#include "frmGerarBackupMdb.h"
#include "frmImpXMLErro.h"
#include "frmLogin.h"
#include "frmManualVideo.h"
#include "frmNotifica.h"
#include "frmNotificacoesAlertas.h"
#include "frmOperador.h"
#include "frmPortalWeb.h"
#include "frmRestaurarBackupMdb.h"
#include "frmSelImpressora.h"
#include "frmSelecao.h"
#include "frmSplash.h"
#include "frmSplash1.h"
#include "frmTelaTestes.h"
#include "frmTesteInternet.h"

using namespace Qt::StringLiterals;

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasDoSistema()
{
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
    // Only the administrator opens the operators register.
    RegistraJanela(u"frmOperador"_s, [](QWidget* pai) -> QWidget* {
        return PermiteCadastroOperadores() ? new frmOperador(pai) : nullptr;
    });
    // The list of unused accounts shows itself.
    RegistraJanela(u"frmContasInutilizadas"_s, [](QWidget*) -> QWidget* {
        MostraContasInutilizadas();
        return nullptr;
    });
}
