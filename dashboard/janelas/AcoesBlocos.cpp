#include "AcoesBlocos.h"

#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/ProgramasSuite.h"
#include "dashboard/janelas/frmDashboard.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

void AbreJanela(const QString& nome, bool modal)
{
    if (QWidget* janela = CriaJanelaDisponivel(nome))
        MostraJanela(janela, modal);
}

void AcionaItemPrincipal(const QString& nome)
{
    QuadroPrincipal* principal = QuadroPrincipal::atual();
    QAction* acao = principal ? principal->findChild<QAction*>(nome) : nullptr;
    if (!acao) {
        AvisaFuncaoIndisponivel();
        return;
    }
    acao->trigger();
}

// The programs a tile starts run once the main window has closed the normal way (the company
// lock released, the windows unloaded, the launcher started); false when it stayed open.
bool FechaPrincipal()
{
    QPointer<QuadroPrincipal> principal = QuadroPrincipal::atual();
    return !principal || principal->close();
}

void IniciaFolha()
{
    const QString programa = ProgramaFolha();
    if (programa.isEmpty() || !FechaPrincipal())
        return;
    QProcess::startDetached(programa, {}, QFileInfo(programa).absolutePath());
}

void IniciaSuite(const QString& nome)
{
    if (!ExisteProgramaSuite(nome)) {
        AvisaFuncaoIndisponivel();
        return;
    }
    if (FechaPrincipal())
        IniciaProgramaSuite(nome);
}

} // namespace

QString ProgramaFolha()
{
    const QString valor = LeIni(u"SERVICOS"_s, u"ProgramaFolha"_s, ArquivoQuillonIni()).trimmed();
    if (valor.isEmpty())
        return {};
    const QString caminho = QDir(PastaPrograma()).absoluteFilePath(valor);
    return QFileInfo(caminho).isFile() ? caminho : QString();
}

void ExecutaAcaoBloco(const Bloco& bloco, frmDashboard& painel)
{
    const AcaoBloco& a = bloco.acao;
    switch (a.tipo) {
    case TipoAcaoBloco::ItemPrincipal:
        AcionaItemPrincipal(a.nome);
        return;
    case TipoAcaoBloco::Janela:
        AbreJanela(a.nome, true);
        return;
    case TipoAcaoBloco::Backup:
        painel.timPosicao->stop();
        AbreJanela(a.nome, true);
        painel.timPosicao->start();
        return;
    case TipoAcaoBloco::SelecionaEmpresa:
        painel.close();
        AbreJanela(a.nome, false);
        return;
    case TipoAcaoBloco::Folha:
        IniciaFolha();
        return;
    case TipoAcaoBloco::ProgramaSuite:
        IniciaSuite(a.nome);
        return;
    }
}
