#include "JanelasLancador.h"

#include "frmAtualizacaoLog.h"
#include "frmBackupEscolha.h"
#include "frmConfigRede.h"
#include "frmFerramentaSeguranca.h"
#include "frmFixBanco.h"
#include "frmMnuQuillon.h"
#include "frmPesquisaCNAE.h"
#include "frmSobre.h"
#include "frmSuporte.h"
#include "frmTelaTestes.h"

#include "core/config/frmConfigRede.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasLancador()
{
    Registra<launcher::frmBackupEscolha>(QStringLiteral("frmBackupEscolha"));
    Registra<launcher::frmFerramentaSeguranca>(QStringLiteral("frmFerramentaSeguranca"));
    Registra<launcher::frmFixBanco>(QStringLiteral("frmFixBanco"));
    Registra<launcher::frmSobre>(QStringLiteral("frmSobre"));
    Registra<launcher::frmSuporte>(QStringLiteral("frmSuporte"));
    Registra<launcher::frmKofelNotas>(QStringLiteral("frmKofelNotas"));
    Registra<launcher::frmPesquisaCNAE>(QStringLiteral("frmPesquisaCNAE"));
    const Programa programa = ProgramaAtual();
    if (programa == Programa::Quillon) {
        Registra<launcher::frmMnuQuillon>(QStringLiteral("frmMnuQuillon"));
        Registra<launcher::frmAtualizacaoLog>(QStringLiteral("frmAtualizacaoLog"));
        Registra<launcher::frmConfigRede>(QStringLiteral("frmConfigRede"));
        Registra<::frmConfigRede>(QStringLiteral("frmConfigRede2"));
    }
    if (programa == Programa::Quillon || programa == Programa::Orlumo)
        Registra<launcher::frmTelaTestes>(QStringLiteral("frmTelaTestes"));
}
